// The program's texts: the tower crane's columns, the rigging and rating checks, the finder's and
// the windows' messages and the printed capacity.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Each row pairs an id with six texts in a fixed order: English, French, German, Spanish, Italian,
// Portuguese. Position alone tells the language, so a new text must go into the same slot in its
// row. Long texts are split into adjacent literals that the compiler joins; a comma marks the next
// language, so a comma dropped between two languages would merge them and shift the later ones.
// Markers such as %1 and %2 must stay in all six texts of a row: CustomLanguageNotKeptAside has
// both in each. Limits quoted in a message, such as 1 to 100 in RiggingChartPercentRange, are
// plain words and enforce nothing here.
constexpr Row kRows[] = {
    {ProgramTextId::TowerJibLengthFtColumn,
     {"Jib Len (ft)", "Lg flèche (ft)", "Auslegerlg. (ft)", "Long. pluma (ft)", "Lg braccio (ft)",
      "Compr. lança (ft)"}},
    {ProgramTextId::TowerJibLengthMColumn,
     {"Jib Len (m)", "Lg flèche (m)", "Auslegerlg. (m)", "Long. pluma (m)", "Lg braccio (m)",
      "Compr. lança (m)"}},
    {ProgramTextId::TowerJibAngleColumn,
     {"Jib Off (°)", "Angle flèche (°)", "Auslegerwinkel (°)", "Áng. pluma (°)",
      "Angolo braccio (°)", "Âng. lança (°)"}},
    {ProgramTextId::TowerHeightItem,
     {"Tower Height: ", "Hauteur de tour : ", "Turmhöhe: ", "Altura de torre: ", "Altezza torre: ",
      "Altura da torre: "}},
    {ProgramTextId::TowerJibLengthItem,
     {"Jib Length", "Longueur de flèche", "Auslegerlänge", "Longitud de pluma", "Lunghezza braccio",
      "Comprimento da lança"}},
    {ProgramTextId::TowerJibAngleItem,
     {"Jib Offset", "Angle de flèche", "Auslegerwinkel", "Ángulo de pluma", "Angolo braccio",
      "Ângulo da lança"}},
    {ProgramTextId::TowerHeightHeading,
     {"Boom Length", "Hauteur de tour", "Turmhöhe", "Altura de torre", "Altezza torre",
      "Altura da torre"}},
    {ProgramTextId::TowerAngleHeading,
     {"Boom Angle", "Angle de la tour", "Turmwinkel", "Ángulo de la torre", "Angolo della torre",
      "Ângulo da torre"}},
    {ProgramTextId::TowerJibLengthHeading,
     {"Luff Jib Len", "Longueur de flèche", "Auslegerlänge", "Longitud de pluma",
      "Lunghezza braccio", "Comprimento da lança"}},
    {ProgramTextId::TowerJibAngleHeading,
     {"Luff Jib Off", "Angle de flèche", "Auslegerwinkel", "Ángulo de pluma", "Angolo braccio",
      "Ângulo da lança"}},
    {ProgramTextId::RiggingNumberTooLarge,
     {"The number is too large. Enter a smaller value.",
      "Le nombre est trop grand. Saisissez une valeur plus petite.",
      "Die Zahl ist zu groß. Geben Sie einen kleineren Wert ein.",
      "El número es demasiado grande. Introduzca un valor menor.",
      "Il numero è troppo grande. Inserire un valore più piccolo.",
      "O número é grande demais. Digite um valor menor."}},
    {ProgramTextId::RiggingChartPercentRange,
     {"The % of chart capacity must lie between 1 and 100; a larger value would rate the lift "
      "above its chart.",
      "Le % de la capacité de l'abaque doit être compris entre 1 et 100 ; une valeur plus grande "
      "classerait le levage au-dessus de son abaque.",
      "„% der Tragfähigkeit laut Tabelle“ muss zwischen 1 und 100 liegen; ein größerer Wert "
      "würde den Hub höher einstufen, als die Tabelle erlaubt.",
      "El % de la capacidad de la tabla debe estar entre 1 y 100; un valor mayor calificaría el "
      "izado por encima de su tabla.",
      "La % della portata da tabella deve essere compresa tra 1 e 100; un valore maggiore "
      "valuterebbe il sollevamento oltre la sua tabella.",
      "A % da capacidade da tabela deve estar entre 1 e 100; um valor maior classificaria o "
      "içamento acima da sua tabela."}},
    {ProgramTextId::RiggingJibDeductionNegative,
     {"The attached jib deduction cannot be negative: it would add capacity.",
      "La déduction pour fléchette montée ne peut pas être négative : elle ajouterait de la "
      "capacité.",
      "Der Abzug für die angebaute Spitze darf nicht negativ sein: Er würde Tragfähigkeit "
      "hinzufügen.",
      "La deducción por plumín montado no puede ser negativa: añadiría capacidad.",
      "La riduzione per falcone montato non può essere negativa: aggiungerebbe portata.",
      "A dedução do jib acoplado não pode ser negativa: ela acrescentaria capacidade."}},
    {ProgramTextId::RiggingWeightNegative,
     {"A rigging weight cannot be negative: it would lighten the load.",
      "Un poids d'élingage ne peut pas être négatif : il allégerait la charge.",
      "Ein Anschlaggewicht darf nicht negativ sein: Es würde die Last leichter machen.",
      "Un peso de aparejo no puede ser negativo: aligeraría la carga.",
      "Un peso dell'imbracatura non può essere negativo: alleggerirebbe il carico.",
      "Um peso de amarração não pode ser negativo: ele aliviaria a carga."}},
    {ProgramTextId::RiggingJibDeductionRequired,
     {"An attached jib is carried: its capacity deduction must be above 0. Switch the attached "
      "jib off first.",
      "Une fléchette montée est portée : sa déduction de capacité doit être supérieure à 0. "
      "Désactivez d'abord la fléchette montée.",
      "Eine angebaute Spitze wird mitgeführt: Ihr Tragfähigkeitsabzug muss über 0 liegen. "
      "Schalten Sie zuerst die angebaute Spitze ab.",
      "Se lleva un plumín montado: su deducción de capacidad debe ser mayor que 0. Desactive "
      "primero el plumín montado.",
      "È montato un falcone: la sua riduzione della portata deve essere maggiore di 0. "
      "Disattivare prima il falcone montato.",
      "Um jib acoplado é levado: a sua dedução de capacidade deve ser maior que 0. Desligue "
      "primeiro o jib acoplado."}},
    {ProgramTextId::RatingLoadWeightNegative,
     {"The load weight cannot be negative. Correct it before the lift is rated.",
      "Le poids de la charge ne peut pas être négatif. Corrigez-le avant que le levage soit "
      "évalué.",
      "Das Lastgewicht darf nicht negativ sein. Korrigieren Sie es, bevor der Hub bewertet wird.",
      "El peso de la carga no puede ser negativo. Corríjalo antes de evaluar el izado.",
      "Il peso del carico non può essere negativo. Correggerlo prima di valutare il "
      "sollevamento.",
      "O peso da carga não pode ser negativo. Corrija-o antes de avaliar o içamento."}},
    {ProgramTextId::RatingJibDeductionNegative,
     {"The attached jib deduction cannot be negative. Correct the rigging values before the "
      "lift is rated.",
      "La déduction pour fléchette montée ne peut pas être négative. Corrigez les valeurs "
      "d'élingage avant que le levage soit évalué.",
      "Der Abzug für die angebaute Spitze darf nicht negativ sein. Korrigieren Sie die "
      "Anschlagwerte, bevor der Hub bewertet wird.",
      "La deducción por plumín montado no puede ser negativa. Corrija los valores de aparejo "
      "antes de evaluar el izado.",
      "La riduzione per falcone montato non può essere negativa. Correggere i valori "
      "dell'imbracatura prima di valutare il sollevamento.",
      "A dedução do jib acoplado não pode ser negativa. Corrija os valores de amarração antes "
      "de avaliar o içamento."}},
    {ProgramTextId::RatingRiggingWeightNegative,
     {"A rigging weight cannot be negative. Correct the rigging values before the lift is "
      "rated.",
      "Un poids d'élingage ne peut pas être négatif. Corrigez les valeurs d'élingage avant que "
      "le levage soit évalué.",
      "Ein Anschlaggewicht darf nicht negativ sein. Korrigieren Sie die Anschlagwerte, bevor "
      "der Hub bewertet wird.",
      "Un peso de aparejo no puede ser negativo. Corrija los valores de aparejo antes de evaluar "
      "el izado.",
      "Un peso dell'imbracatura non può essere negativo. Correggere i valori dell'imbracatura "
      "prima di valutare il sollevamento.",
      "Um peso de amarração não pode ser negativo. Corrija os valores de amarração antes de "
      "avaliar o içamento."}},
    {ProgramTextId::RatingChartPercentRange,
     {"The % of chart capacity must lie between 0 and 100. Correct the rigging values before "
      "the lift is rated.",
      "Le % de la capacité de l'abaque doit être compris entre 0 et 100. Corrigez les valeurs "
      "d'élingage avant que le levage soit évalué.",
      "„% der Tragfähigkeit laut Tabelle“ muss zwischen 0 und 100 liegen. Korrigieren Sie die "
      "Anschlagwerte, bevor der Hub bewertet wird.",
      "El % de la capacidad de la tabla debe estar entre 0 y 100. Corrija los valores de "
      "aparejo antes de evaluar el izado.",
      "La % della portata da tabella deve essere compresa tra 0 e 100. Correggere i valori "
      "dell'imbracatura prima di valutare il sollevamento.",
      "A % da capacidade da tabela deve estar entre 0 e 100. Corrija os valores de amarração "
      "antes de avaliar o içamento."}},
    {ProgramTextId::PrintToPdfTitle,
     {"Print to PDF File", "Imprimer dans un fichier PDF", "In PDF-Datei drucken",
      "Imprimir en archivo PDF", "Stampa su file PDF", "Imprimir em arquivo PDF"}},
    {ProgramTextId::FinderPercentAtMost100,
     {"The percentage of the maximum capacity can be at most 100 %.",
      "Le pourcentage de la capacité maximale ne peut pas dépasser 100 %.",
      "Der Prozentsatz der größten Tragfähigkeit kann höchstens 100 % betragen.",
      "El porcentaje de la capacidad máxima puede ser como mucho 100 %.",
      "La percentuale della portata massima può essere al più 100 %.",
      "A porcentagem da capacidade máxima pode ser no máximo 100 %."}},
    {ProgramTextId::FinderLoadWeightNotAboveZero,
     {"The load weight is not above 0: enter the weight of the load in the job specification "
      "before looking for cranes.",
      "Le poids de la charge n'est pas supérieur à 0 : saisissez le poids de la charge dans la "
      "spécification du levage avant de chercher des grues.",
      "Das Lastgewicht ist nicht größer als 0: Geben Sie das Gewicht der Last in der "
      "Hubspezifikation ein, bevor Sie nach Kranen suchen.",
      "El peso de la carga no es mayor que 0: introduzca el peso de la carga en la "
      "especificación del izado antes de buscar grúas.",
      "Il peso del carico non è maggiore di 0: inserire il peso del carico nella specifica di "
      "sollevamento prima di cercare le gru.",
      "O peso da carga não é maior que 0: digite o peso da carga na especificação do içamento "
      "antes de procurar guindastes."}},
    {ProgramTextId::SearchGrossLoadWeightNotAboveZero,
     {"The gross load weight of the job is not above 0: enter the load weight before searching "
      "for cranes.",
      "Le poids brut de la charge n'est pas supérieur à 0 : saisissez le poids de la charge "
      "avant de chercher des grues.",
      "Das Bruttolastgewicht ist nicht größer als 0: Geben Sie das Lastgewicht ein, bevor Sie "
      "nach Kranen suchen.",
      "El peso bruto de la carga no es mayor que 0: introduzca el peso de la carga antes de "
      "buscar grúas.",
      "Il peso lordo del carico non è maggiore di 0: inserire il peso del carico prima di "
      "cercare le gru.",
      "O peso bruto da carga não é maior que 0: digite o peso da carga antes de procurar "
      "guindastes."}},
    {ProgramTextId::JobSpecLoadWeightNotAboveZero,
     {"The load weight is not above 0: enter the weight of the load before searching for "
      "cranes.",
      "Le poids de la charge n'est pas supérieur à 0 : saisissez le poids de la charge avant de "
      "chercher des grues.",
      "Das Lastgewicht ist nicht größer als 0: Geben Sie das Gewicht der Last ein, bevor Sie "
      "nach Kranen suchen.",
      "El peso de la carga no es mayor que 0: introduzca el peso de la carga antes de buscar "
      "grúas.",
      "Il peso del carico non è maggiore di 0: inserire il peso del carico prima di cercare le "
      "gru.",
      "O peso da carga não é maior que 0: digite o peso da carga antes de procurar "
      "guindastes."}},
    {ProgramTextId::ResetCraneListQuestion,
     {"Resetting the Crane List will erase any changes you have made.  Are you sure you want "
      "to reset the crane list?",
      "La réinitialisation de la liste des grues efface toutes vos modifications.  Voulez-vous "
      "vraiment réinitialiser la liste des grues ?",
      "Das Zurücksetzen der Kranliste löscht alle Ihre Änderungen.  Möchten Sie die Kranliste "
      "wirklich zurücksetzen?",
      "Al restablecer la lista de grúas se borrarán todos los cambios que haya hecho.  ¿Seguro "
      "que desea restablecer la lista de grúas?",
      "Il ripristino dell'elenco delle gru cancella tutte le modifiche apportate.  Ripristinare "
      "davvero l'elenco delle gru?",
      "Redefinir a lista de guindastes apagará todas as alterações que você fez.  Tem certeza "
      "de que deseja redefinir a lista de guindastes?"}},
    {ProgramTextId::ResetCraneListTitle,
     {"Reset Crane List", "Réinitialiser la liste des grues", "Kranliste zurücksetzen",
      "Restablecer la lista de grúas", "Ripristina l'elenco delle gru",
      "Redefinir a lista de guindastes"}},
    {ProgramTextId::FolderNameNotUnique,
     {"New folder name must be unique", "Le nom du nouveau dossier doit être unique",
      "Der Name des neuen Ordners muss eindeutig sein",
      "El nombre de la nueva carpeta debe ser único",
      "Il nome della nuova cartella deve essere univoco", "O nome da nova pasta deve ser único"}},
    {ProgramTextId::CraneDataFolderMissing,
     {"The crane data folder %1 is missing: it was removed or renamed while the program was "
      "running, and no crane data can be read from it.\r\n\r\nChoose another crane data folder?",
      "Le dossier des données de grues %1 est introuvable : il a été supprimé ou renommé "
      "pendant que le programme tournait, et aucune donnée de grue ne peut y être lue.\r\n\r\n"
      "Choisir un autre dossier des données de grues ?",
      "Der Krandatenordner %1 fehlt: Er wurde entfernt oder umbenannt, während das Programm "
      "lief, und es können keine Krandaten daraus gelesen werden.\r\n\r\nEinen anderen "
      "Krandatenordner wählen?",
      "Falta la carpeta de datos de grúas %1: se eliminó o se cambió de nombre mientras el "
      "programa se ejecutaba, y no se pueden leer datos de grúas de ella.\r\n\r\n¿Elegir otra "
      "carpeta de datos de grúas?",
      "La cartella dei dati delle gru %1 non c'è più: è stata rimossa o rinominata mentre il "
      "programma era in esecuzione, e non se ne possono leggere i dati delle gru.\r\n\r\n"
      "Scegliere un'altra cartella dei dati delle gru?",
      "A pasta de dados de guindastes %1 não existe mais: ela foi removida ou renomeada "
      "enquanto o programa estava em execução, e nenhum dado de guindaste pode ser lido "
      "dela.\r\n\r\nEscolher outra pasta de dados de guindastes?"}},
    {ProgramTextId::CraneDataFolderMissingTitle,
     {"Crane data folder missing", "Dossier des données de grues introuvable",
      "Krandatenordner fehlt", "Falta la carpeta de datos de grúas",
      "Cartella dei dati delle gru mancante", "Pasta de dados de guindastes ausente"}},
    {ProgramTextId::PictureNotSaved,
     {"The picture cannot be saved as \"%1\".", "L'image ne peut pas être enregistrée sous « %1 ».",
      "Das Bild kann nicht als „%1“ gespeichert werden.",
      "La imagen no se puede guardar como «%1».", "Impossibile salvare l'immagine come «%1».",
      "A imagem não pode ser salva como \"%1\"."}},
    {ProgramTextId::CannotReinstall,
     {"Kestrand Veltrano cannot reinstall its own files. To repair the program, reinstall it "
      "with the system's package manager (for example: sudo apt install --reinstall "
      "veltrano4 veltrano4-data).",
      "Kestrand Veltrano ne peut pas réinstaller ses propres fichiers. Pour réparer le "
      "programme, réinstallez-le avec le gestionnaire de paquets du système (par exemple : "
      "sudo apt install --reinstall veltrano4 veltrano4-data).",
      "Kestrand Veltrano kann seine eigenen Dateien nicht neu installieren. Um das Programm zu "
      "reparieren, installieren Sie es mit der Paketverwaltung des Systems neu (zum Beispiel: "
      "sudo apt install --reinstall veltrano4 veltrano4-data).",
      "Kestrand Veltrano no puede reinstalar sus propios archivos. Para reparar el programa, "
      "reinstálelo con el gestor de paquetes del sistema (por ejemplo: sudo apt install "
      "--reinstall veltrano4 veltrano4-data).",
      "Kestrand Veltrano non può reinstallare i propri file. Per riparare il programma, "
      "reinstallarlo con il gestore dei pacchetti del sistema (per esempio: sudo apt install "
      "--reinstall veltrano4 veltrano4-data).",
      "O Kestrand Veltrano não pode reinstalar os próprios arquivos. Para reparar o programa, "
      "reinstale-o com o gerenciador de pacotes do sistema (por exemplo: sudo apt install "
      "--reinstall veltrano4 veltrano4-data)."}},
    {ProgramTextId::CustomLanguageNotKeptAside,
     {"The damaged custom language file cannot be kept aside as \"%1\": %2",
      "Le fichier de langue personnalisée endommagé ne peut pas être mis de côté sous « %1 » : "
      "%2",
      "Die beschädigte benutzerdefinierte Sprachdatei kann nicht als „%1“ beiseitegelegt "
      "werden: %2",
      "El archivo de idioma personalizado dañado no se puede apartar como «%1»: %2",
      "Il file della lingua personalizzata danneggiato non può essere messo da parte come "
      "«%1»: %2",
      "O arquivo de idioma personalizado danificado não pode ser guardado como \"%1\": %2"}},
    {ProgramTextId::CustomLanguageSaveBeforeClosing,
     {"Save the changes to the custom language before closing?",
      "Enregistrer les modifications de la langue personnalisée avant de fermer ?",
      "Die Änderungen an der benutzerdefinierten Sprache vor dem Schließen speichern?",
      "¿Guardar los cambios del idioma personalizado antes de cerrar?",
      "Salvare le modifiche alla lingua personalizzata prima di chiudere?",
      "Salvar as alterações do idioma personalizado antes de fechar?"}},
    {ProgramTextId::LogsNotWritten,
     {"The log files cannot be written in the folder %1.\r\n\r\n%2\r\n\r\nThe program goes on "
      "without writing its logs.",
      "Les fichiers journaux ne peuvent pas être écrits dans le dossier %1.\r\n\r\n%2\r\n\r\n"
      "Le programme continue sans écrire ses journaux.",
      "Die Protokolldateien können im Ordner %1 nicht geschrieben werden.\r\n\r\n%2\r\n\r\n"
      "Das Programm läuft ohne Protokolle weiter.",
      "Los archivos de registro no se pueden escribir en la carpeta %1.\r\n\r\n%2\r\n\r\n"
      "El programa continúa sin escribir sus registros.",
      "I file di registro non possono essere scritti nella cartella %1.\r\n\r\n%2\r\n\r\n"
      "Il programma prosegue senza scrivere i registri.",
      "Os arquivos de log não podem ser gravados na pasta %1.\r\n\r\n%2\r\n\r\n"
      "O programa continua sem gravar seus logs."}},
    {ProgramTextId::LogsNotWrittenTitle,
     {"Logs not written", "Journaux non écrits", "Protokolle nicht geschrieben",
      "Registros no escritos", "Registri non scritti", "Logs não gravados"}},
    {ProgramTextId::NoRiggedLoad,
     {"No rigged load is defined yet: import one from the rigging program with %1.",
      "Aucune charge élinguée n'est encore définie : importez-en une depuis le programme "
      "d'élingage avec %1.",
      "Es ist noch keine angeschlagene Last festgelegt: Importieren Sie eine aus dem "
      "Anschlagprogramm mit %1.",
      "Aún no hay ninguna carga aparejada: importe una desde el programa de aparejo con %1.",
      "Non è ancora definito alcun carico imbracato: importarne uno dal programma di "
      "imbracatura con %1.",
      "Nenhuma carga amarrada foi definida ainda: importe uma do programa de amarração com "
      "%1."}},
    {ProgramTextId::CadViewNotPrinted,
     {"The 3-D view could not be printed: the printer \"%1\" is not ready.",
      "La vue 3D n'a pas pu être imprimée : l'imprimante « %1 » n'est pas prête.",
      "Die 3D-Ansicht konnte nicht gedruckt werden: Der Drucker „%1“ ist nicht bereit.",
      "No se pudo imprimir la vista 3D: la impresora «%1» no está preparada.",
      "Impossibile stampare la vista 3D: la stampante «%1» non è pronta.",
      "Não foi possível imprimir a vista 3D: a impressora \"%1\" não está pronta."}},
    {ProgramTextId::ObjectNameTaken,
     {"An object has already been saved with that name.  Would you like to overwrite the "
      "existing object?",
      "Un objet a déjà été enregistré sous ce nom.  Voulez-vous remplacer l'objet existant ?",
      "Unter diesem Namen wurde bereits ein Objekt gespeichert.  Möchten Sie das vorhandene "
      "Objekt überschreiben?",
      "Ya se ha guardado un objeto con ese nombre.  ¿Desea sobrescribir el objeto existente?",
      "Un oggetto è già stato salvato con questo nome.  Sovrascrivere l'oggetto esistente?",
      "Um objeto já foi salvo com esse nome.  Deseja substituir o objeto existente?"}},
    {ProgramTextId::ObjectDeleteQuestion,
     {"Delete \"%1\" from the object library?", "Supprimer « %1 » de la bibliothèque d'objets ?",
      "„%1“ aus der Objektbibliothek löschen?", "¿Eliminar «%1» de la biblioteca de objetos?",
      "Eliminare «%1» dalla libreria degli oggetti?", "Excluir \"%1\" da biblioteca de objetos?"}},
    {ProgramTextId::ObjectNotSaved,
     {"The object could not be saved in the library.",
      "L'objet n'a pas pu être enregistré dans la bibliothèque.",
      "Das Objekt konnte nicht in der Bibliothek gespeichert werden.",
      "No se pudo guardar el objeto en la biblioteca.",
      "Impossibile salvare l'oggetto nella libreria.",
      "Não foi possível salvar o objeto na biblioteca."}},
    {ProgramTextId::ObjectNotDeleted,
     {"The object could not be deleted from the library.",
      "L'objet n'a pas pu être supprimé de la bibliothèque.",
      "Das Objekt konnte nicht aus der Bibliothek gelöscht werden.",
      "No se pudo eliminar el objeto de la biblioteca.",
      "Impossibile eliminare l'oggetto dalla libreria.",
      "Não foi possível excluir o objeto da biblioteca."}},
    {ProgramTextId::ObjectLibraryUnreadable,
     {"The object library could not be read.", "La bibliothèque d'objets n'a pas pu être lue.",
      "Die Objektbibliothek konnte nicht gelesen werden.",
      "No se pudo leer la biblioteca de objetos.", "Impossibile leggere la libreria degli oggetti.",
      "Não foi possível ler a biblioteca de objetos."}},
    {ProgramTextId::TailSwingUnknown,
     {"The counterweight's tail swing of this crane is not known.",
      "Le rayon d'orientation arrière du contrepoids de cette grue n'est pas connu.",
      "Der Heckschwenkradius des Gegengewichts dieses Krans ist nicht bekannt.",
      "No se conoce el radio de giro trasero del contrapeso de esta grúa.",
      "Il raggio di rotazione posteriore del contrappeso di questa gru non è noto.",
      "O raio de giro traseiro do contrapeso deste guindaste não é conhecido."}},
    {ProgramTextId::MaxRadiusNeedsTower,
     {"Set as Max Radius needs a tower crane as the current crane; the arc is unchanged.",
      "Définir comme portée maximale demande une grue à tour comme grue active ; l'arc reste "
      "inchangé.",
      "Als größte Ausladung setzen braucht einen Turmdrehkran als aktuellen Kran; der Bogen "
      "bleibt unverändert.",
      "Fijar como radio máximo necesita una grúa torre como grúa actual; el arco no cambia.",
      "Imposta come raggio massimo richiede una gru a torre come gru corrente; l'arco resta "
      "invariato.",
      "Definir como raio máximo exige um guindaste de torre como guindaste atual; o arco não "
      "muda."}},
    {ProgramTextId::JibReachUnknown,
     {"The jib reach of this tower crane could not be worked out; the arc is unchanged.",
      "La portée de la flèche de cette grue à tour n'a pas pu être calculée ; l'arc reste "
      "inchangé.",
      "Die Reichweite des Auslegers dieses Turmdrehkrans konnte nicht ermittelt werden; der "
      "Bogen bleibt unverändert.",
      "No se pudo calcular el alcance de la pluma de esta grúa torre; el arco no cambia.",
      "Impossibile calcolare lo sbraccio del braccio di questa gru a torre; l'arco resta "
      "invariato.",
      "Não foi possível calcular o alcance da lança deste guindaste de torre; o arco não "
      "muda."}},
    {ProgramTextId::RiggingWeightsDropped,
     {"Changing the load weight will remove the following rigging weights: \r\n\r\n%1\r\n"
      "Press OK to continue, or Cancel to keep these rigging weights.",
      "La modification du poids de la charge supprimera les poids d'élingage suivants : "
      "\r\n\r\n%1\r\nCliquez sur OK pour continuer, ou sur Annuler pour garder ces poids "
      "d'élingage.",
      "Wenn Sie das Lastgewicht ändern, werden die folgenden Anschlaggewichte entfernt: "
      "\r\n\r\n%1\r\nKlicken Sie auf OK, um fortzufahren, oder auf Abbrechen, um diese "
      "Anschlaggewichte zu behalten.",
      "Al cambiar el peso de la carga se quitarán los siguientes pesos de aparejo: \r\n\r\n%1"
      "\r\nPulse Aceptar para continuar, o Cancelar para conservar estos pesos de aparejo.",
      "La modifica del peso del carico rimuoverà i seguenti pesi dell'imbracatura: \r\n\r\n%1"
      "\r\nPremere OK per continuare, oppure Annulla per mantenere questi pesi "
      "dell'imbracatura.",
      "Alterar o peso da carga removerá os seguintes pesos de amarração: \r\n\r\n%1\r\n"
      "Clique em OK para continuar, ou em Cancelar para manter esses pesos de amarração."}},
    {ProgramTextId::RiggingWeightsDroppedTitle,
     {"Change Rigging Weights", "Modifier les poids d'élingage", "Anschlaggewichte ändern",
      "Cambiar los pesos de aparejo", "Modifica i pesi dell'imbracatura",
      "Alterar os pesos de amarração"}},
    {ProgramTextId::EnterObjectScaleFt,
     {"Enter scale (ft): ", "Saisissez l'échelle (ft) : ", "Maßstab eingeben (ft): ",
      "Introduzca la escala (ft): ", "Inserire la scala (ft): ", "Digite a escala (ft): "}},
    {ProgramTextId::ScaleObjectsTitle,
     {"Scale Objects", "Mettre les objets à l'échelle", "Objekte skalieren", "Escalar objetos",
      "Scala oggetti", "Escalar objetos"}},
    {ProgramTextId::NotAScale,
     {"\"%1\" is not a scale: enter a number above 0 and at most 1000000. The objects are as "
      "they were.",
      "« %1 » n'est pas une échelle : saisissez un nombre supérieur à 0 et au plus 1000000. Les "
      "objets restent tels quels.",
      "„%1“ ist kein Maßstab: Geben Sie eine Zahl über 0 und höchstens 1000000 ein. Die Objekte "
      "bleiben, wie sie waren.",
      "«%1» no es una escala: introduzca un número mayor que 0 y como mucho 1000000. Los objetos "
      "quedan como estaban.",
      "«%1» non è una scala: inserire un numero maggiore di 0 e al più 1000000. Gli oggetti "
      "restano com'erano.",
      "\"%1\" não é uma escala: digite um número maior que 0 e no máximo 1000000. Os objetos "
      "ficam como estavam."}},
    {ProgramTextId::ReleaseNotesTitle,
     {"Release notes", "Notes de version", "Versionshinweise", "Notas de la versión",
      "Note di rilascio", "Notas da versão"}},
    {ProgramTextId::PrintNotRated,
     {"not rated", "non évaluée", "nicht bewertet", "sin evaluar", "non valutata", "não avaliada"}},
    {ProgramTextId::PrintChartUnreadable,
     {"the load chart cannot be read", "l'abaque de charges ne peut pas être lu",
      "die Traglasttabelle kann nicht gelesen werden", "no se puede leer la tabla de cargas",
      "la tabella di carico non può essere letta", "a tabela de carga não pode ser lida"}},
    {ProgramTextId::PrintNoChartList,
     {"the configuration has no chart list", "la configuration n'a pas de liste d'abaques",
      "die Konfiguration hat keine Tabellenliste", "la configuración no tiene lista de tablas",
      "la configurazione non ha un elenco di tabelle", "a configuração não tem lista de tabelas"}},
    {ProgramTextId::PrintNoChartRow,
     {"no chart row matches the lift", "aucune ligne de l'abaque ne correspond au levage",
      "keine Tabellenzeile passt zum Hub", "ninguna fila de la tabla corresponde al izado",
      "nessuna riga della tabella corrisponde al sollevamento",
      "nenhuma linha da tabela corresponde ao içamento"}},
    {ProgramTextId::PrintNoCapacity,
     {"the chart rates no capacity for the lift",
      "l'abaque ne donne aucune capacité pour le levage",
      "die Tabelle gibt für den Hub keine Tragfähigkeit an",
      "la tabla no da ninguna capacidad para el izado",
      "la tabella non dà alcuna portata per il sollevamento",
      "a tabela não dá nenhuma capacidade para o içamento"}},
};

// Ties the table to the count declared outside it, at compile time: adding or removing a row
// without changing kCheckAndMessageRowCount stops the build, for example n + 1 rows against a
// constant of n. Only the number of rows is compared. Two swapped rows, or one id entered twice in
// place of another, still give the same count and pass, so ids need checking by eye when rows are
// edited.
static_assert(std::size(kRows) == kCheckAndMessageRowCount);

} // namespace

// The table has internal linkage through the unnamed namespace, so other source files can't name
// kRows and reach its rows through this function. The span's elements are const: callers can read
// the texts but not change them through it. The function takes no input and changes no state, so
// each call gives a view of the same rows in the same order.
std::span<const Row> CheckAndMessageRows() {
    // The array converts to a span that holds its address and its length, so no row is copied and
    // the caller needs no separate count. The view stays valid after the return because kRows has
    // static storage duration and lives until the program ends; a table local to this function
    // without static would leave the span dangling. As kRows is constexpr, it is initialized
    // before any dynamic initialization runs, so the rows are also complete for a call made while
    // another source file's globals are being set up.
    return kRows;
}

} // namespace veltrano::program_text_rows
