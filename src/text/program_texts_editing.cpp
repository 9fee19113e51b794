// The program's texts: refusals of what the user typed or dragged (the
// clearance, the crane library, the site editor, the tower's mast, the load,
// the attached jib, the cranes on the site) and the rigging export's import.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Placeholders go by number, not position: AttachedJibEntryNotANumber puts %2 before %1 in French,
// so filling them from left to right would swap the values. ClearanceStays starts with a space
// because it follows another sentence. The "RoomForOne" ids are separate from their plurals since
// verbs and nouns change too: Spanish has "cabe 1 copia" but "caben 3 copias". The limit 32,766 is
// written into each translation with its own thousands separator, so a new limit means editing
// them all. RiggingExportNotImported takes a full sentence as %2, whereas
// RiggingExportWeightsRefused supplies the full stop after its %2 itself.
constexpr Row kRows[] = {
    {ProgramTextId::ClearanceStays,
     {" The clearance stays %1.", " Le dégagement reste de %1.", " Der Abstand bleibt %1.",
      " La holgura sigue siendo %1.", " La distanza di sicurezza resta %1.",
      " A folga continua %1."}},
    {ProgramTextId::ClearanceEntryNotANumber,
     {"\"%1\" is not a number. Enter the clearance in %2.",
      "« %1 » n'est pas un nombre. Entrez le dégagement en %2.",
      "„%1“ ist keine Zahl. Geben Sie den Abstand in %2 ein.",
      "«%1» no es un número. Introduzca la holgura en %2.",
      "«%1» non è un numero. Inserire la distanza di sicurezza in %2.",
      "“%1” não é um número. Digite a folga em %2."}},
    {ProgramTextId::ClearanceEntryTooLarge,
     {"\"%1\" is too large for a clearance.", "« %1 » est trop grand pour un dégagement.",
      "„%1“ ist für einen Abstand zu groß.", "«%1» es demasiado grande para una holgura.",
      "«%1» è troppo grande per una distanza di sicurezza.",
      "“%1” é grande demais para uma folga."}},
    {ProgramTextId::ClearanceEntryBelowZero,
     {"A clearance of %1 %2 is below zero: nothing would ever count as colliding. Enter 0 or "
      "more.",
      "Un dégagement de %1 %2 est inférieur à zéro : rien ne compterait jamais comme une "
      "collision. Entrez 0 ou plus.",
      "Ein Abstand von %1 %2 liegt unter null: Nichts würde je als Kollision gelten. Geben Sie "
      "0 oder mehr ein.",
      "Una holgura de %1 %2 es menor que cero: nada contaría nunca como colisión. Introduzca 0 "
      "o más.",
      "Una distanza di sicurezza di %1 %2 è inferiore a zero: nulla conterebbe mai come "
      "collisione. Inserire 0 o più.",
      "Uma folga de %1 %2 é menor que zero: nada contaria jamais como colisão. Digite 0 ou "
      "mais."}},
    {ProgramTextId::TopLevelNotMoved,
     {"Top level objects can't be moved",
      "Les objets du niveau supérieur ne peuvent pas être déplacés",
      "Objekte der obersten Ebene können nicht verschoben werden",
      "Los objetos del nivel superior no se pueden mover",
      "Gli oggetti di primo livello non possono essere spostati",
      "Objetos do nível superior não podem ser movidos"}},
    {ProgramTextId::DropOntoItself,
     {"An item can't be dropped onto itself", "Un élément ne peut pas être déposé sur lui-même",
      "Ein Element kann nicht auf sich selbst abgelegt werden",
      "Un elemento no se puede soltar sobre sí mismo",
      "Un elemento non può essere rilasciato su se stesso",
      "Um item não pode ser solto sobre si mesmo"}},
    {ProgramTextId::DropOntoParent,
     {"An item can't be dropped onto its parent",
      "Un élément ne peut pas être déposé sur son parent",
      "Ein Element kann nicht auf sein übergeordnetes Element abgelegt werden",
      "Un elemento no se puede soltar sobre su elemento padre",
      "Un elemento non può essere rilasciato sul proprio elemento padre",
      "Um item não pode ser solto sobre o seu item pai"}},
    {ProgramTextId::DropOntoChild,
     {"An item can't be dropped onto one of its children",
      "Un élément ne peut pas être déposé sur l'un de ses sous-éléments",
      "Ein Element kann nicht auf eines seiner untergeordneten Elemente abgelegt werden",
      "Un elemento no se puede soltar sobre uno de sus elementos hijos",
      "Un elemento non può essere rilasciato su uno dei propri elementi figli",
      "Um item não pode ser solto sobre um dos seus itens filhos"}},
    {ProgramTextId::SiteFullNothingAdded,
     {"The job site holds at most 32,766 objects; it is full, so nothing was added.",
      "Le chantier contient au plus 32 766 objets ; il est plein, rien n'a donc été ajouté.",
      "Die Baustelle fasst höchstens 32.766 Objekte; sie ist voll, daher wurde nichts "
      "hinzugefügt.",
      "La obra admite como máximo 32.766 objetos; está llena, así que no se añadió nada.",
      "Il cantiere contiene al massimo 32.766 oggetti; è pieno, quindi non è stato aggiunto "
      "nulla.",
      "O canteiro comporta no máximo 32.766 objetos; está cheio, por isso nada foi "
      "adicionado."}},
    {ProgramTextId::SiteRoomForOneMore,
     {"The job site holds at most 32,766 objects; %1 more fits, not %2.",
      "Le chantier contient au plus 32 766 objets ; %1 de plus y tient, pas %2.",
      "Die Baustelle fasst höchstens 32.766 Objekte; %1 weiteres passt hinein, nicht %2.",
      "La obra admite como máximo 32.766 objetos; cabe %1 más, no %2.",
      "Il cantiere contiene al massimo 32.766 oggetti; ne entra ancora %1, non %2.",
      "O canteiro comporta no máximo 32.766 objetos; cabe mais %1, não %2."}},
    {ProgramTextId::SiteRoomForMore,
     {"The job site holds at most 32,766 objects; %1 more fit, not %2.",
      "Le chantier contient au plus 32 766 objets ; %1 de plus y tiennent, pas %2.",
      "Die Baustelle fasst höchstens 32.766 Objekte; %1 weitere passen hinein, nicht %2.",
      "La obra admite como máximo 32.766 objetos; caben %1 más, no %2.",
      "Il cantiere contiene al massimo 32.766 oggetti; ne entrano ancora %1, non %2.",
      "O canteiro comporta no máximo 32.766 objetos; cabem mais %1, não %2."}},
    {ProgramTextId::PasteTotalOutOfRange,
     {"Your entry is invalid; each total must be a whole number from 1 to 100.",
      "Votre saisie n'est pas valide ; chaque total doit être un nombre entier de 1 à 100.",
      "Ihre Eingabe ist ungültig; jede Gesamtzahl muss eine ganze Zahl von 1 bis 100 sein.",
      "Su entrada no es válida; cada total debe ser un número entero de 1 a 100.",
      "Il valore inserito non è valido; ogni totale deve essere un numero intero da 1 a 100.",
      "Sua entrada é inválida; cada total deve ser um número inteiro de 1 a 100."}},
    {ProgramTextId::NothingCopied,
     {"Nothing has been copied: copy an object first.",
      "Rien n'a été copié : copiez d'abord un objet.",
      "Es wurde nichts kopiert: Kopieren Sie zuerst ein Objekt.",
      "No se ha copiado nada: copie primero un objeto.",
      "Non è stato copiato nulla: copiare prima un oggetto.",
      "Nada foi copiado: copie um objeto primeiro."}},
    {ProgramTextId::PasteRoomForOneCopy,
     {"The job site holds at most 32,766 objects: %1 more copy fits, not %2. Make fewer copies.",
      "Le chantier contient au plus 32 766 objets : %1 copie de plus y tient, pas %2. Faites "
      "moins de copies.",
      "Die Baustelle fasst höchstens 32.766 Objekte: %1 weitere Kopie passt hinein, nicht %2. "
      "Machen Sie weniger Kopien.",
      "La obra admite como máximo 32.766 objetos: cabe %1 copia más, no %2. Haga menos copias.",
      "Il cantiere contiene al massimo 32.766 oggetti: entra ancora %1 copia, non %2. Fare meno "
      "copie.",
      "O canteiro comporta no máximo 32.766 objetos: cabe mais %1 cópia, não %2. Faça menos "
      "cópias."}},
    {ProgramTextId::PasteRoomForCopies,
     {"The job site holds at most 32,766 objects: %1 more copies fit, not %2. Make fewer "
      "copies.",
      "Le chantier contient au plus 32 766 objets : %1 copies de plus y tiennent, pas %2. "
      "Faites moins de copies.",
      "Die Baustelle fasst höchstens 32.766 Objekte: %1 weitere Kopien passen hinein, nicht %2. "
      "Machen Sie weniger Kopien.",
      "La obra admite como máximo 32.766 objetos: caben %1 copias más, no %2. Haga menos "
      "copias.",
      "Il cantiere contiene al massimo 32.766 oggetti: entrano ancora %1 copie, non %2. Fare "
      "meno copie.",
      "O canteiro comporta no máximo 32.766 objetos: cabem mais %1 cópias, não %2. Faça menos "
      "cópias."}},
    {ProgramTextId::ObjectLibraryEntriesUnread,
     {"Some entries of the object library could not be read:",
      "Certaines entrées de la bibliothèque d'objets n'ont pas pu être lues :",
      "Einige Einträge der Objektbibliothek konnten nicht gelesen werden:",
      "Algunas entradas de la biblioteca de objetos no se pudieron leer:",
      "Alcune voci della libreria di oggetti non sono state lette:",
      "Algumas entradas da biblioteca de objetos não puderam ser lidas:"}},
    {ProgramTextId::MastSectionCountNotWhole,
     {"The number of %1 sections, \"%2\", is not a whole number of 0 or more. Enter how many "
      "sections of this length the mast has.",
      "Le nombre d'éléments de %1, « %2 », n'est pas un nombre entier de 0 ou plus. Entrez "
      "combien d'éléments de cette longueur compte le mât.",
      "Die Anzahl der Schüsse zu %1, „%2“, ist keine ganze Zahl von 0 oder mehr. Geben Sie ein, "
      "wie viele Schüsse dieser Länge der Mast hat.",
      "El número de tramos de %1, «%2», no es un número entero de 0 o más. Introduzca cuántos "
      "tramos de esta longitud tiene el mástil.",
      "Il numero di elementi da %1, «%2», non è un numero intero pari o superiore a 0. Inserire "
      "quanti elementi di questa lunghezza ha l'albero.",
      "O número de seções de %1, “%2”, não é um número inteiro de 0 ou mais. Digite quantas "
      "seções deste comprimento o mastro tem."}},
    {ProgramTextId::LoadValueTooLarge,
     {"The number is too large for a load value. Enter a smaller number.",
      "Le nombre est trop grand pour une valeur de charge. Entrez un nombre plus petit.",
      "Die Zahl ist für einen Lastwert zu groß. Geben Sie eine kleinere Zahl ein.",
      "El número es demasiado grande para un valor de carga. Introduzca un número menor.",
      "Il numero è troppo grande per un valore del carico. Inserire un numero più piccolo.",
      "O número é grande demais para um valor de carga. Digite um número menor."}},
    {ProgramTextId::LoadWeightEntryNegative,
     {"The load weight cannot be negative. Enter 0 or more.",
      "Le poids de la charge ne peut pas être négatif. Entrez 0 ou plus.",
      "Das Lastgewicht kann nicht negativ sein. Geben Sie 0 oder mehr ein.",
      "El peso de la carga no puede ser negativo. Introduzca 0 o más.",
      "Il peso del carico non può essere negativo. Inserire 0 o più.",
      "O peso da carga não pode ser negativo. Digite 0 ou mais."}},
    {ProgramTextId::LoadDimensionNotAboveZero,
     {"A load dimension must be greater than 0. Enter a positive number.",
      "Une dimension de la charge doit être supérieure à 0. Entrez un nombre positif.",
      "Ein Lastmaß muss größer als 0 sein. Geben Sie eine positive Zahl ein.",
      "Una dimensión de la carga debe ser mayor que 0. Introduzca un número positivo.",
      "Una dimensione del carico deve essere maggiore di 0. Inserire un numero positivo.",
      "Uma dimensão da carga deve ser maior que 0. Digite um número positivo."}},
    {ProgramTextId::AttachedJibEntryNotANumber,
     {"The %1 \"%2\" is not a number. Enter a number; nothing was stored.",
      "La valeur « %2 » de %1 n'est pas un nombre. Entrez un nombre ; rien n'a été enregistré.",
      "Der Wert „%2“ für %1 ist keine Zahl. Geben Sie eine Zahl ein; es wurde nichts "
      "gespeichert.",
      "El valor «%2» de %1 no es un número. Introduzca un número; no se guardó nada.",
      "Il valore «%2» di %1 non è un numero. Inserire un numero; non è stato salvato nulla.",
      "O valor “%2” de %1 não é um número. Digite um número; nada foi salvo."}},
    {ProgramTextId::AttachedJibNeedsDeduction,
     {"An attached jib needs its capacity deduction: switch the rigging weights on and enter an "
      "attached jib capacity deduction above 0 first. Nothing was stored.",
      "Une fléchette montée a besoin de sa déduction de capacité : activez d'abord les poids de "
      "l'élingage et entrez une déduction de capacité pour fléchette montée supérieure à 0. "
      "Rien n'a été enregistré.",
      "Eine angebaute Spitze braucht ihren Tragfähigkeitsabzug: Schalten Sie zuerst die "
      "Gewichte der Anschlagmittel ein und geben Sie einen Tragfähigkeitsabzug für angebaute "
      "Spitze über 0 ein. Es wurde nichts gespeichert.",
      "Un plumín montado necesita su deducción de capacidad: active primero los pesos de los "
      "aparejos e introduzca una deducción de capacidad por plumín montado mayor que 0. No se "
      "guardó nada.",
      "Un falcone montato ha bisogno della sua riduzione della portata: attivare prima i pesi "
      "dell'imbracatura e inserire una riduzione della portata per falcone montato maggiore di "
      "0. Non è stato salvato nulla.",
      "Um jib acoplado precisa da sua dedução de capacidade: ative primeiro os pesos da "
      "amarração e digite uma dedução de capacidade do jib acoplado maior que 0. Nada foi "
      "salvo."}},
    {ProgramTextId::OnlyCraneNotRemoved,
     {"The only crane on the job site cannot be removed.",
      "La seule grue du chantier ne peut pas être retirée.",
      "Der einzige Kran auf der Baustelle kann nicht entfernt werden.",
      "No se puede quitar la única grúa de la obra.",
      "L'unica gru del cantiere non può essere rimossa.",
      "O único guindaste do canteiro não pode ser removido."}},
    {ProgramTextId::NoCurrentCraneToRemove,
     {"There is no current crane to remove.", "Il n'y a pas de grue courante à retirer.",
      "Es gibt keinen aktuellen Kran, der entfernt werden könnte.",
      "No hay ninguna grúa actual que quitar.", "Non c'è una gru corrente da rimuovere.",
      "Não há guindaste atual para remover."}},
    {ProgramTextId::WeightsAddUpTooLarge,
     {"The load weight and rigging weights add up to more than a weight can hold.",
      "Le poids de la charge et les poids de l'élingage dépassent ensemble ce qu'un poids peut "
      "contenir.",
      "Lastgewicht und Gewichte der Anschlagmittel ergeben zusammen mehr, als ein Gewicht "
      "fassen kann.",
      "El peso de la carga y los pesos de los aparejos suman más de lo que puede contener un "
      "peso.",
      "Il peso del carico e i pesi dell'imbracatura sommati superano ciò che un peso può "
      "contenere.",
      "O peso da carga e os pesos da amarração somam mais do que um peso pode conter."}},
    {ProgramTextId::DefaultCraneTypeNotSaved,
     {"Cannot save the default crane type: no crane data folder is set.",
      "Le type de grue par défaut ne peut pas être enregistré : aucun dossier des données de "
      "grues n'est défini.",
      "Der voreingestellte Krantyp kann nicht gespeichert werden: Es ist kein Krandatenordner "
      "eingestellt.",
      "No se puede guardar el tipo de grúa predeterminado: no hay ninguna carpeta de datos de "
      "grúas definida.",
      "Non è possibile salvare il tipo di gru predefinito: nessuna cartella dei dati delle gru "
      "è impostata.",
      "Não é possível salvar o tipo de guindaste padrão: nenhuma pasta de dados de guindastes "
      "está definida."}},
    {ProgramTextId::RiggedImportNoJobSite,
     {"A rigged load cannot be imported: there is no job site.",
      "Une charge élinguée ne peut pas être importée : il n'y a pas de chantier.",
      "Eine angeschlagene Last kann nicht importiert werden: Es gibt keine Baustelle.",
      "No se puede importar una carga aparejada: no hay ninguna obra.",
      "Non è possibile importare un carico imbracato: non c'è un cantiere.",
      "Não é possível importar uma carga amarrada: não há canteiro."}},
    {ProgramTextId::RiggingExportNoLoad,
     {"The rigging export %1 describes no load (it has no load-type section with sizes). "
      "Nothing was changed.",
      "L'export d'élingage %1 ne décrit aucune charge (il n'a pas de section de type de charge "
      "avec des tailles). Rien n'a été modifié.",
      "Der Anschlag-Export %1 beschreibt keine Last (er hat keinen Lasttyp-Abschnitt mit "
      "Maßen). Es wurde nichts geändert.",
      "La exportación de aparejo %1 no describe ninguna carga (no tiene sección de tipo de carga "
      "con tamaños). No se cambió nada.",
      "L'esportazione di imbracatura %1 non descrive alcun carico (non ha una sezione del tipo "
      "di carico con le dimensioni). Non è stato modificato nulla.",
      "A exportação de amarração %1 não descreve nenhuma carga (não tem seção de tipo de carga "
      "com tamanhos). Nada foi alterado."}},
    {ProgramTextId::RiggingExportNotImported,
     {"The rigging export %1 cannot be imported. %2",
      "L'export d'élingage %1 ne peut pas être importé. %2",
      "Der Anschlag-Export %1 kann nicht importiert werden. %2",
      "No se puede importar la exportación de aparejo %1. %2",
      "L'esportazione di imbracatura %1 non può essere importata. %2",
      "Não é possível importar a exportação de amarração %1. %2"}},
    {ProgramTextId::RiggingExportNoHitch,
     {"The rigging export %1 names neither a hitch nor spreader bars. Nothing was changed.",
      "L'export d'élingage %1 ne nomme ni mode d'élingage ni palonniers. Rien n'a été modifié.",
      "Der Anschlag-Export %1 nennt weder eine Anschlagart noch Traversen. Es wurde nichts "
      "geändert.",
      "La exportación de aparejo %1 no nombra ni un tipo de eslingado ni balancines. No se "
      "cambió nada.",
      "L'esportazione di imbracatura %1 non indica né un tipo di imbracatura né bilancini. Non "
      "è stato modificato nulla.",
      "A exportação de amarração %1 não indica nem um tipo de amarração nem balancins. Nada foi "
      "alterado."}},
    {ProgramTextId::RiggingExportWeightsRefused,
     {"The rigging export %1 cannot be imported: %2. Nothing was changed.",
      "L'export d'élingage %1 ne peut pas être importé : %2. Rien n'a été modifié.",
      "Der Anschlag-Export %1 kann nicht importiert werden: %2. Es wurde nichts geändert.",
      "No se puede importar la exportación de aparejo %1: %2. No se cambió nada.",
      "L'esportazione di imbracatura %1 non può essere importata: %2. Non è stato modificato "
      "nulla.",
      "Não é possível importar a exportação de amarração %1: %2. Nada foi alterado."}},
    {ProgramTextId::RiggingExportProblems,
     {"The rigging export %1 cannot be imported:",
      "L'export d'élingage %1 ne peut pas être "
      "importé :",
      "Der Anschlag-Export %1 kann nicht importiert werden:",
      "No se puede importar la exportación de aparejo %1:",
      "L'esportazione di imbracatura %1 non può essere importata:",
      "Não é possível importar a exportação de amarração %1:"}},
    {ProgramTextId::NothingWasChanged,
     {"Nothing was changed.", "Rien n'a été modifié.", "Es wurde nichts geändert.",
      "No se cambió nada.", "Non è stato modificato nulla.", "Nada foi alterado."}},
    {ProgramTextId::RiggingExportNoSections,
     {"it holds none of the sections of a rigging project export",
      "il ne contient aucune des sections d'un export de projet d'élingage",
      "sie enthält keinen der Abschnitte eines Anschlagprojekt-Exports",
      "no contiene ninguna de las secciones de una exportación de proyecto de aparejo",
      "non contiene nessuna delle sezioni di un'esportazione di progetto di imbracatura",
      "não contém nenhuma das seções de uma exportação de projeto de amarração"}},
    {ProgramTextId::RiggingExportEmpty,
     {"the file is empty", "le fichier est vide", "die Datei ist leer", "el archivo está vacío",
      "il file è vuoto", "o arquivo está vazio"}},
    {ProgramTextId::RiggingExportNotText,
     {"the file is not a text file", "le fichier n'est pas un fichier texte",
      "die Datei ist keine Textdatei", "el archivo no es un archivo de texto",
      "il file non è un file di testo", "o arquivo não é um arquivo de texto"}},
    {ProgramTextId::SpreaderSetupUnusable,
     {"The spreader-bar set-up cannot be used:",
      "La configuration des palonniers ne peut pas être utilisée :",
      "Die Traversenanordnung kann nicht verwendet werden:",
      "La configuración de los balancines no se puede usar:",
      "La configurazione dei bilancini non può essere usata:",
      "A configuração dos balancins não pode ser usada:"}},
    {ProgramTextId::ExportWeightUnitUnknown,
     {"The export's weight unit, \"%1\", is none this program knows (lb, t or kg): no weights "
      "were taken from it.",
      "L'unité de poids de l'export, « %1 », n'est pas connue de ce programme (lb, t ou kg) : "
      "aucun poids n'en a été repris.",
      "Die Gewichtseinheit des Exports, „%1“, kennt dieses Programm nicht (lb, t oder kg): Es "
      "wurden keine Gewichte daraus übernommen.",
      "La unidad de peso de la exportación, «%1», no la conoce este programa (lb, t o kg): no "
      "se tomó ningún peso de ella.",
      "L'unità di peso dell'esportazione, «%1», non è nota a questo programma (lb, t o kg): non "
      "è stato ripreso alcun peso.",
      "A unidade de peso da exportação, “%1”, não é conhecida por este programa (lb, t ou kg): "
      "nenhum peso foi tirado dela."}},
    {ProgramTextId::ExportLegendWithoutLoadWeight,
     {"The export's legend gives no load weight: the load weight was kept.",
      "La légende de l'export ne donne pas de poids de la charge : le poids de la charge a été "
      "conservé.",
      "Die Legende des Exports gibt kein Lastgewicht an: Das Lastgewicht wurde beibehalten.",
      "La leyenda de la exportación no da ningún peso de la carga: se conservó el peso de la "
      "carga.",
      "La legenda dell'esportazione non indica il peso del carico: il peso del carico è stato "
      "mantenuto.",
      "A legenda da exportação não dá o peso da carga: o peso da carga foi mantido."}},
    {ProgramTextId::ObjectNoneSelectedToSave,
     {"No object is selected to save.", "Aucun objet n'est sélectionné pour l'enregistrement.",
      "Es ist kein Objekt zum Speichern ausgewählt.",
      "No hay ningún objeto seleccionado para guardar.", "Nessun oggetto è selezionato da salvare.",
      "Nenhum objeto está selecionado para salvar."}},
    {ProgramTextId::ObjectNameMissing,
     {"Please enter a name for the object.", "Veuillez saisir un nom pour l'objet.",
      "Bitte geben Sie einen Namen für das Objekt ein.", "Introduzca un nombre para el objeto.",
      "Inserire un nome per l'oggetto.", "Digite um nome para o objeto."}},
    {ProgramTextId::ObjectNameReservedStart,
     {"A name may not begin with \"%1\".", "Un nom ne peut pas commencer par « %1 ».",
      "Ein Name darf nicht mit „%1“ beginnen.", "Un nombre no puede empezar por «%1».",
      "Un nome non può iniziare con «%1».", "Um nome não pode começar com “%1”."}},
    {ProgramTextId::ObjectNameWithQuote,
     {"A name may not hold a double quote (\").",
      "Un nom ne peut pas contenir de guillemet droit (\").",
      "Ein Name darf kein doppeltes Anführungszeichen (\") enthalten.",
      "Un nombre no puede contener comillas dobles (\").",
      "Un nome non può contenere le virgolette doppie (\").",
      "Um nome não pode conter aspas duplas (\")."}},
    {ProgramTextId::ObjectLibraryOldNotSetAside,
     {"The object library %1 is of an older format and could not be set aside: %2",
      "La bibliothèque d'objets %1 est d'un format plus ancien et n'a pas pu être mise de "
      "côté : %2",
      "Die Objektbibliothek %1 hat ein älteres Format und konnte nicht beiseitegelegt werden: "
      "%2",
      "La biblioteca de objetos %1 tiene un formato anterior y no se pudo apartar: %2",
      "La libreria degli oggetti %1 è in un formato precedente e non è stato possibile "
      "metterla da parte: %2",
      "A biblioteca de objetos %1 tem um formato anterior e não pôde ser posta de lado: %2"}},
    {ProgramTextId::ObjectLibraryOldKept,
     {"The object library %1 was of an older format that this version does not read. It has "
      "been kept as %2; the library starts empty.",
      "La bibliothèque d'objets %1 était d'un format plus ancien que cette version ne lit pas. "
      "Elle a été conservée sous %2 ; la bibliothèque commence vide.",
      "Die Objektbibliothek %1 hatte ein älteres Format, das diese Version nicht liest. Sie "
      "wurde als %2 aufbewahrt; die Bibliothek beginnt leer.",
      "La biblioteca de objetos %1 tenía un formato anterior que esta versión no lee. Se ha "
      "conservado como %2; la biblioteca empieza vacía.",
      "La libreria degli oggetti %1 era in un formato precedente che questa versione non legge. "
      "È stata conservata come %2; la libreria parte vuota.",
      "A biblioteca de objetos %1 tinha um formato anterior que esta versão não lê. Ela foi "
      "guardada como %2; a biblioteca começa vazia."}},
};

} // namespace

// Rows are counted while compiling, so this table and kEditingRowCount can only change together;
// with the 45 rows above the constant has to be 45. Adding one refusal therefore takes two edits,
// the row and the constant, and forgetting either one fails here and not at run time. The check
// says nothing about the content: it does not notice a repeated id, a placeholder missing from one
// language or two translations in each other's place.
static_assert(std::size(kRows) == kEditingRowCount);

// Gives the editing texts the same shape as DrawingRows, a read-only view of rows, so a caller can
// treat both tables alike. The two tables stay separate arrays, and the view covers this file's
// rows only: an id from the drawing table is not found here. No state is built or changed by the
// call, so it can be repeated at any time, from any thread, with the same result.
std::span<const Row> EditingRows() {
    // The view borrows the file's constant array and owns nothing, so the caller has nothing to
    // free and may keep the span for the whole run. Since kRows is constexpr, its rows are ready
    // before any dynamic initialisation, which makes the call usable even from the constructor of
    // a global object in another source file.
    return kRows;
}

} // namespace veltrano::program_text_rows
