// The program's texts: the help window, the CAD reader and writer, printing, the search and the
// finder.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Each row pairs an id with its text in six languages, in the order English, French, German,
// Spanish, Italian, Portuguese; position alone tells the language. Adjacent literals join, so a
// comma lost between two languages would merge them and move the later ones up a place, and a
// piece that continues needs its space at the break. Keep the %n numbers alike across a row,
// though their order may differ. Numbers differ between sibling rows: HelpPagesFound has the count
// in %1 and the words in %2, HelpOnePageFound has the words in %1, while CadOnePassedOver spells
// out "1" and keeps the kind in %2.
constexpr Row kRows[] = {
    {ProgramTextId::HelpWindowCaption,
     {"Kestrand Veltrano Help", "Aide de Kestrand Veltrano", "Hilfe zu Kestrand Veltrano",
      "Ayuda de Kestrand Veltrano", "Guida di Kestrand Veltrano", "Ajuda do Kestrand Veltrano"}},
    {ProgramTextId::HelpBack, {"&Back", "&Précédent", "&Zurück", "&Atrás", "&Indietro", "&Voltar"}},
    {ProgramTextId::HelpForward,
     {"&Forward", "&Suivant", "&Vorwärts", "A&delante", "A&vanti", "&Avançar"}},
    {ProgramTextId::HelpContents,
     {"&Contents", "&Sommaire", "&Inhalt", "&Contenido", "&Sommario", "&Conteúdo"}},
    {ProgramTextId::HelpSearch,
     {"&Search", "&Rechercher", "&Suchen", "&Buscar", "Ce&rca", "&Pesquisar"}},
    {ProgramTextId::HelpSearchHint,
     {"Words to find in the guide", "Mots à chercher dans le guide",
      "Wörter, die im Handbuch gesucht werden", "Palabras que buscar en la guía",
      "Parole da cercare nella guida", "Palavras a procurar no guia"}},
    {ProgramTextId::HelpOpenInBrowser,
     {"Open in &Web Browser", "Ouvrir dans le &navigateur", "Im &Webbrowser öffnen",
      "Abrir en el &navegador", "Apri nel &browser", "Abrir no &navegador"}},
    {ProgramTextId::HelpPagesFound,
     {"%1 pages hold \"%2\".", "%1 pages contiennent « %2 ».", "%1 Seiten enthalten „%2“.",
      "%1 páginas contienen «%2».", "%1 pagine contengono «%2».", "%1 páginas contêm \"%2\"."}},
    {ProgramTextId::HelpNothingFound,
     {"No page of the guide holds \"%1\".", "Aucune page du guide ne contient « %1 ».",
      "Keine Seite des Handbuchs enthält „%1“.", "Ninguna página de la guía contiene «%1».",
      "Nessuna pagina della guida contiene «%1».", "Nenhuma página do guia contém \"%1\"."}},
    {ProgramTextId::HelpPageInEnglish,
     {"This page has not been translated; it is shown in English.",
      "Cette page n'est pas traduite ; elle s'affiche en anglais.",
      "Diese Seite ist nicht übersetzt; sie wird auf Englisch angezeigt.",
      "Esta página no está traducida; se muestra en inglés.",
      "Questa pagina non è tradotta; viene mostrata in inglese.",
      "Esta página não foi traduzida; é mostrada em inglês."}},
    {ProgramTextId::HelpOnePageFound,
     {"One page holds \"%1\".", "Une page contient « %1 ».", "Eine Seite enthält „%1“.",
      "Una página contiene «%1».", "Una pagina contiene «%1».", "Uma página contém \"%1\"."}},
    {ProgramTextId::CadUnitNamed,
     {"The drawing gives its lengths in %1.", "Le dessin donne ses longueurs en %1.",
      "Die Zeichnung gibt ihre Längen in %1 an.", "El dibujo da sus longitudes en %1.",
      "Il disegno indica le sue lunghezze in %1.", "O desenho dá seus comprimentos em %1."}},
    {ProgramTextId::CadUnitMetricDefault,
     {"The drawing names no unit; as a metric drawing its lengths are taken as %1.",
      "Le dessin ne nomme aucune unité ; comme dessin métrique, ses longueurs sont prises en %1.",
      "Die Zeichnung nennt keine Einheit; als metrische Zeichnung werden ihre Längen in %1 "
      "genommen.",
      "El dibujo no indica ninguna unidad; como dibujo métrico, sus longitudes se toman en %1.",
      "Il disegno non indica alcuna unità; come disegno metrico le sue lunghezze sono prese in %1.",
      "O desenho não indica nenhuma unidade; como desenho métrico, seus comprimentos são tomados "
      "em %1."}},
    {ProgramTextId::CadUnitDefault,
     {"The drawing names no unit; its lengths are taken as %1.",
      "Le dessin ne nomme aucune unité ; ses longueurs sont prises en %1.",
      "Die Zeichnung nennt keine Einheit; ihre Längen werden in %1 genommen.",
      "El dibujo no indica ninguna unidad; sus longitudes se toman en %1.",
      "Il disegno non indica alcuna unità; le sue lunghezze sono prese in %1.",
      "O desenho não indica nenhuma unidade; seus comprimentos são tomados em %1."}},
    {ProgramTextId::CadUnitYesNo,
     {"Yes takes them so; No lets you name another unit.",
      "Oui les prend ainsi ; Non vous permet de nommer une autre unité.",
      "Ja übernimmt sie so; mit Nein nennen Sie eine andere Einheit.",
      "Sí las toma así; No le permite indicar otra unidad.",
      "Sì le prende così; No consente di indicare un'altra unità.",
      "Sim os toma assim; Não permite indicar outra unidade."}},
    {ProgramTextId::CadUnitPrompt,
     {"The unit of the drawing's lengths (%1):", "L'unité des longueurs du dessin (%1) :",
      "Die Einheit der Längen der Zeichnung (%1):", "La unidad de las longitudes del dibujo (%1):",
      "L'unità delle lunghezze del disegno (%1):", "A unidade dos comprimentos do desenho (%1):"}},
    {ProgramTextId::CadUnitUnknown,
     {"\"%1\" is no unit of length the import knows; nothing was made.",
      "« %1 » n'est pas une unité de longueur connue de l'importation ; rien n'a été créé.",
      "„%1“ ist keine Längeneinheit, die der Import kennt; es wurde nichts erzeugt.",
      "«%1» no es una unidad de longitud que la importación conozca; no se ha creado nada.",
      "«%1» non è un'unità di lunghezza nota all'importazione; non è stato creato nulla.",
      "\"%1\" não é uma unidade de comprimento conhecida pela importação; nada foi criado."}},
    {ProgramTextId::CadObjectsMade,
     {"%1 objects were made from the drawing.", "%1 objets ont été créés à partir du dessin.",
      "%1 Objekte wurden aus der Zeichnung erzeugt.",
      "Se han creado %1 objetos a partir del dibujo.", "Sono stati creati %1 oggetti dal disegno.",
      "%1 objetos foram criados a partir do desenho."}},
    {ProgramTextId::CadLengthsTakenAs,
     {"Its lengths were taken as %1.", "Ses longueurs ont été prises en %1.",
      "Ihre Längen wurden in %1 genommen.", "Sus longitudes se tomaron en %1.",
      "Le sue lunghezze sono state prese in %1.", "Seus comprimentos foram tomados em %1."}},
    {ProgramTextId::CadOwnExport,
     {"The drawing is this program's own export: its objects stay where they were.",
      "Le dessin est une exportation de ce programme : ses objets restent où ils étaient.",
      "Die Zeichnung ist ein Export dieses Programms: Ihre Objekte bleiben, wo sie waren.",
      "El dibujo es una exportación de este programa: sus objetos quedan donde estaban.",
      "Il disegno è un'esportazione di questo programma: i suoi oggetti restano dove erano.",
      "O desenho é uma exportação deste programa: seus objetos ficam onde estavam."}},
    {ProgramTextId::CadObjectsRestored,
     {"%1 of them came back whole, as the export wrote them, with their clearance settings.",
      "%1 d'entre eux sont revenus entiers, tels que l'exportation les a écrits, avec leurs "
      "réglages de dégagement.",
      "%1 davon kamen vollständig zurück, wie der Export sie schrieb, mit ihren "
      "Abstandseinstellungen.",
      "%1 de ellos volvieron enteros, tal como los escribió la exportación, con sus ajustes de "
      "holgura.",
      "%1 di essi sono tornati interi, come li ha scritti l'esportazione, con le loro impostazioni "
      "di distanza di sicurezza.",
      "%1 deles voltaram inteiros, como a exportação os escreveu, com suas configurações de "
      "folga."}},
    {ProgramTextId::CadOnePassedOver,
     {"1 entity of the kind %2 was passed over.", "1 entité du type %2 a été ignorée.",
      "1 Element der Art %2 wurde übergangen.", "Se ha omitido 1 entidad del tipo %2.",
      "È stata tralasciata 1 entità del tipo %2.", "1 entidade do tipo %2 foi ignorada."}},
    {ProgramTextId::CadManyPassedOver,
     {"%1 entities of the kind %2 were passed over.", "%1 entités du type %2 ont été ignorées.",
      "%1 Elemente der Art %2 wurden übergangen.", "Se han omitido %1 entidades del tipo %2.",
      "Sono state tralasciate %1 entità del tipo %2.", "%1 entidades do tipo %2 foram ignoradas."}},
    {ProgramTextId::CadCraneEntitiesPassedOver,
     {"%1 crane entities were passed over.", "%1 entités de la grue ont été ignorées.",
      "%1 Kranelemente wurden übergangen.", "Se han omitido %1 entidades de la grúa.",
      "Sono state tralasciate %1 entità della gru.", "%1 entidades do guindaste foram ignoradas."}},
    {ProgramTextId::CadLimitReached,
     {"The conversion stopped at the limit of %1 objects on the site.",
      "La conversion s'est arrêtée à la limite de %1 objets sur le chantier.",
      "Die Umwandlung endete bei der Grenze von %1 Objekten auf der Baustelle.",
      "La conversión se detuvo en el límite de %1 objetos en la obra.",
      "La conversione si è fermata al limite di %1 oggetti nel cantiere.",
      "A conversão parou no limite de %1 objetos no canteiro."}},
    {ProgramTextId::CadNoLoadParts,
     {"The CAD drawing gave no parts for the load; the load is as it was.",
      "Le dessin CAO n'a donné aucune pièce pour la charge ; la charge reste telle qu'elle était.",
      "Die CAD-Zeichnung ergab keine Teile für die Last; die Last bleibt, wie sie war.",
      "El dibujo CAD no dio ninguna pieza para la carga; la carga queda como estaba.",
      "Il disegno CAD non ha dato alcuna parte per il carico; il carico resta com'era.",
      "O desenho CAD não deu nenhuma peça para a carga; a carga fica como estava."}},
    {ProgramTextId::CadUnitInches,
     {"inches", "pouces", "Zoll", "pulgadas", "pollici", "polegadas"}},
    {ProgramTextId::CadUnitFeet, {"feet", "pieds", "Fuß", "pies", "piedi", "pés"}},
    {ProgramTextId::CadUnitYards, {"yards", "verges", "Yard", "yardas", "iarde", "jardas"}},
    {ProgramTextId::CadUnitMillimetres,
     {"millimetres", "millimètres", "Millimeter", "milímetros", "millimetri", "milímetros"}},
    {ProgramTextId::CadUnitCentimetres,
     {"centimetres", "centimètres", "Zentimeter", "centímetros", "centimetri", "centímetros"}},
    {ProgramTextId::CadUnitDecimetres,
     {"decimetres", "décimètres", "Dezimeter", "decímetros", "decimetri", "decímetros"}},
    {ProgramTextId::CadUnitMetres, {"metres", "mètres", "Meter", "metros", "metri", "metros"}},
    {ProgramTextId::CadUnitUsSurveyFeet,
     {"US survey feet", "pieds d'arpentage US", "US-Survey-Fuß", "pies de agrimensura de EE. UU.",
      "piedi di rilevamento USA", "pés de levantamento dos EUA"}},
    {ProgramTextId::PrintNoPrintableArea,
     {"The printer reports no printable area.", "L'imprimante n'indique aucune zone imprimable.",
      "Der Drucker meldet keinen bedruckbaren Bereich.",
      "La impresora no indica ninguna zona imprimible.",
      "La stampante non indica alcuna area stampabile.",
      "A impressora não indica nenhuma área imprimível."}},
    {ProgramTextId::PrintPdfNotWritten,
     {"The PDF file \"%1\" could not be written. Choose another folder or name; nothing was "
      "printed.",
      "Le fichier PDF « %1 » n'a pas pu être écrit. Choisissez un autre dossier ou un autre nom ; "
      "rien n'a été imprimé.",
      "Die PDF-Datei „%1“ konnte nicht geschrieben werden. Wählen Sie einen anderen Ordner oder "
      "Namen; es wurde nichts gedruckt.",
      "No se pudo escribir el archivo PDF «%1». Elija otra carpeta u otro nombre; no se ha "
      "impreso nada.",
      "Non è stato possibile scrivere il file PDF «%1». Scegliere un'altra cartella o un altro "
      "nome; non è stato stampato nulla.",
      "Não foi possível gravar o arquivo PDF \"%1\". Escolha outra pasta ou outro nome; nada foi "
      "impresso."}},
    {ProgramTextId::PrintPageNotFinished,
     {"The page could not be finished on the printer; nothing was printed.",
      "La page n'a pas pu être achevée sur l'imprimante ; rien n'a été imprimé.",
      "Die Seite konnte auf dem Drucker nicht fertiggestellt werden; es wurde nichts gedruckt.",
      "No se pudo terminar la página en la impresora; no se ha impreso nada.",
      "Non è stato possibile completare la pagina sulla stampante; non è stato stampato nulla.",
      "Não foi possível concluir a página na impressora; nada foi impresso."}},
    {ProgramTextId::SearchChartsUnread,
     {"The search could not read every chart, so the list of cranes may be incomplete:",
      "La recherche n'a pas pu lire tous les abaques ; la liste des grues peut donc être "
      "incomplète :",
      "Die Suche konnte nicht alle Traglasttabellen lesen; die Liste der Krane kann daher "
      "unvollständig sein:",
      "La búsqueda no pudo leer todas las tablas de cargas; la lista de grúas puede estar "
      "incompleta:",
      "La ricerca non ha potuto leggere tutte le tabelle di carico; l'elenco delle gru può essere "
      "incompleto:",
      "A pesquisa não conseguiu ler todas as tabelas de carga; a lista de guindastes pode estar "
      "incompleta:"}},
    {ProgramTextId::SearchMoreUnread,
     {"... and %1 more.", "... et %1 de plus.", "... und %1 weitere.", "... y %1 más.",
      "... e altri %1.", "... e mais %1."}},
    {ProgramTextId::SearchOneBaseChartSkipped,
     {"%1 pedestal or tower chart was not searched: no base height was given.",
      "%1 abaque de socle ou de tour n'a pas été parcouru : aucune hauteur de base n'a été "
      "indiquée.",
      "%1 Sockel- oder Turmtabelle wurde nicht durchsucht: Es wurde keine Höhe des Unterbaus "
      "angegeben.",
      "%1 tabla de pedestal o de torre no se ha buscado: no se indicó la altura de la base.",
      "%1 tabella di piedistallo o di torre non è stata cercata: non è stata indicata l'altezza "
      "della base.",
      "%1 tabela de pedestal ou de torre não foi pesquisada: não foi informada a altura da "
      "base."}},
    {ProgramTextId::SearchBaseChartsSkipped,
     {"%1 pedestal or tower charts were not searched: no base height was given.",
      "%1 abaques de socle ou de tour n'ont pas été parcourus : aucune hauteur de base n'a été "
      "indiquée.",
      "%1 Sockel- oder Turmtabellen wurden nicht durchsucht: Es wurde keine Höhe des Unterbaus "
      "angegeben.",
      "%1 tablas de pedestal o de torre no se han buscado: no se indicó la altura de la base.",
      "%1 tabelle di piedistallo o di torre non sono state cercate: non è stata indicata "
      "l'altezza della base.",
      "%1 tabelas de pedestal ou de torre não foram pesquisadas: não foi informada a altura da "
      "base."}},
    {ProgramTextId::SearchNoDataFolder,
     {"The crane data folder is not set.", "Le dossier des données de grues n'est pas défini.",
      "Der Krandatenordner ist nicht festgelegt.", "La carpeta de datos de grúas no está definida.",
      "La cartella dei dati delle gru non è impostata.",
      "A pasta de dados dos guindastes não está definida."}},
    {ProgramTextId::SearchChartNotDataFile,
     {"The chart name is not a file of the crane data folder; it was not opened.",
      "Le nom de l'abaque n'est pas un fichier du dossier des données de grues ; il n'a pas été "
      "ouvert.",
      "Der Tabellenname ist keine Datei des Krandatenordners; sie wurde nicht geöffnet.",
      "El nombre de la tabla no es un archivo de la carpeta de datos de grúas; no se ha abierto.",
      "Il nome della tabella non è un file della cartella dei dati delle gru; non è stato "
      "aperto.",
      "O nome da tabela não é um arquivo da pasta de dados dos guindastes; não foi aberto."}},
    {ProgramTextId::ChartNotInDataFolder,
     {"The chart file is not in the crane data folder.",
      "Le fichier de l'abaque n'est pas dans le dossier des données de grues.",
      "Die Tabellendatei ist nicht im Krandatenordner.",
      "El archivo de la tabla no está en la carpeta de datos de grúas.",
      "Il file della tabella non è nella cartella dei dati delle gru.",
      "O arquivo da tabela não está na pasta de dados dos guindastes."}},
    {ProgramTextId::SearchConfigNotDataFile,
     {"The chart names the configuration file \"%1\", which is not a file of the crane data "
      "folder; it was not opened.",
      "L'abaque nomme le fichier de configuration « %1 », qui n'est pas un fichier du dossier des "
      "données de grues ; il n'a pas été ouvert.",
      "Die Tabelle nennt die Konfigurationsdatei „%1“, die keine Datei des Krandatenordners ist; "
      "sie wurde nicht geöffnet.",
      "La tabla nombra el archivo de configuración «%1», que no es un archivo de la carpeta de "
      "datos de grúas; no se ha abierto.",
      "La tabella indica il file di configurazione «%1», che non è un file della cartella dei dati "
      "delle gru; non è stato aperto.",
      "A tabela indica o arquivo de configuração \"%1\", que não é um arquivo da pasta de dados "
      "dos guindastes; não foi aberto."}},
    {ProgramTextId::SearchConfigMissing,
     {"The configuration file %1 named by the chart is not in the crane data folder.",
      "Le fichier de configuration %1 nommé par l'abaque n'est pas dans le dossier des données de "
      "grues.",
      "Die von der Tabelle genannte Konfigurationsdatei %1 ist nicht im Krandatenordner.",
      "El archivo de configuración %1 que nombra la tabla no está en la carpeta de datos de "
      "grúas.",
      "Il file di configurazione %1 indicato dalla tabella non è nella cartella dei dati delle "
      "gru.",
      "O arquivo de configuração %1 indicado pela tabela não está na pasta de dados dos "
      "guindastes."}},
    {ProgramTextId::SearchConfigUnknownType,
     {"The configuration file %1 has the unknown crane type %2.",
      "Le fichier de configuration %1 a le type de grue inconnu %2.",
      "Die Konfigurationsdatei %1 hat den unbekannten Krantyp %2.",
      "El archivo de configuración %1 tiene el tipo de grúa desconocido %2.",
      "Il file di configurazione %1 ha il tipo di gru sconosciuto %2.",
      "O arquivo de configuração %1 tem o tipo de guindaste desconhecido %2."}},
    {ProgramTextId::SearchIndexNotDataFile,
     {"The chart index names \"%1\", which is not a file of the crane data folder; it was not "
      "opened.",
      "L'index des abaques nomme « %1 », qui n'est pas un fichier du dossier des données de "
      "grues ; il n'a pas été ouvert.",
      "Das Tabellenverzeichnis nennt „%1“, das keine Datei des Krandatenordners ist; sie wurde "
      "nicht geöffnet.",
      "El índice de tablas nombra «%1», que no es un archivo de la carpeta de datos de grúas; no "
      "se ha abierto.",
      "L'indice delle tabelle indica «%1», che non è un file della cartella dei dati delle gru; "
      "non è stato aperto.",
      "O índice de tabelas indica \"%1\", que não é um arquivo da pasta de dados dos guindastes; "
      "não foi aberto."}},
    {ProgramTextId::SearchOneHiddenResult,
     {"The search found %1 crane configuration that can make the lift, but none has an excess "
      "capacity index from %2 to %3, so none is shown.\n\nWiden the range under %4.",
      "La recherche a trouvé %1 configuration de grue capable de faire le levage, mais aucune n'a "
      "un indice de capacité excédentaire de %2 à %3 ; aucune n'est donc affichée.\n\nÉlargissez "
      "la plage sous %4.",
      "Die Suche fand %1 Kranausführung, die den Hub ausführen kann, aber keine hat einen "
      "Index der Tragfähigkeitsreserve von %2 bis %3; darum wird keine angezeigt.\n\nErweitern Sie "
      "den "
      "Bereich unter %4.",
      "La búsqueda encontró %1 configuración de grúa que puede hacer el izado, pero ninguna tiene "
      "un índice de capacidad excedente de %2 a %3, por lo que no se muestra ninguna.\n\nAmplíe "
      "el intervalo en %4.",
      "La ricerca ha trovato %1 configurazione di gru che può eseguire il sollevamento, ma nessuna "
      "ha un indice di portata in eccesso da %2 a %3, quindi non ne viene mostrata "
      "nessuna.\n\nAllargare l'intervallo in %4.",
      "A pesquisa encontrou %1 configuração de guindaste que pode fazer o içamento, mas nenhuma "
      "tem um índice de capacidade excedente de %2 a %3, por isso nenhuma é mostrada.\n\nAmplie o "
      "intervalo em %4."}},
    {ProgramTextId::SearchHiddenResults,
     {"The search found %1 crane configurations that can make the lift, but none has an excess "
      "capacity index from %2 to %3, so none is shown.\n\nWiden the range under %4.",
      "La recherche a trouvé %1 configurations de grue capables de faire le levage, mais aucune "
      "n'a un indice de capacité excédentaire de %2 à %3 ; aucune n'est donc affichée.\n\n"
      "Élargissez la plage sous %4.",
      "Die Suche fand %1 Kranausführungen, die den Hub ausführen können, aber keine hat einen "
      "Index der Tragfähigkeitsreserve von %2 bis %3; darum wird keine angezeigt.\n\nErweitern Sie "
      "den "
      "Bereich unter %4.",
      "La búsqueda encontró %1 configuraciones de grúa que pueden hacer el izado, pero ninguna "
      "tiene un índice de capacidad excedente de %2 a %3, por lo que no se muestra ninguna.\n\n"
      "Amplíe el intervalo en %4.",
      "La ricerca ha trovato %1 configurazioni di gru che possono eseguire il sollevamento, ma "
      "nessuna ha un indice di portata in eccesso da %2 a %3, quindi non ne viene mostrata "
      "nessuna.\n\nAllargare l'intervallo in %4.",
      "A pesquisa encontrou %1 configurações de guindaste que podem fazer o içamento, mas nenhuma "
      "tem um índice de capacidade excedente de %2 a %3, por isso nenhuma é mostrada.\n\nAmplie o "
      "intervalo em %4."}},
    {ProgramTextId::CadReadingDrawing,
     {"Reading the CAD drawing ...", "Lecture du dessin CAO ...",
      "Die CAD-Zeichnung wird gelesen ...", "Leyendo el dibujo CAD ...",
      "Lettura del disegno CAD ...", "Lendo o desenho CAD ..."}},
    {ProgramTextId::SaveScreenPicture,
     {"Save Screen Picture", "Enregistrer l'image de l'écran", "Bildschirmbild speichern",
      "Guardar la imagen de la pantalla", "Salva l'immagine dello schermo",
      "Salvar a imagem da tela"}},
    {ProgramTextId::PrinterNotStarted,
     {"The printer could not be started.", "L'imprimante n'a pas pu être démarrée.",
      "Der Drucker konnte nicht gestartet werden.", "No se pudo iniciar la impresora.",
      "Non è stato possibile avviare la stampante.", "Não foi possível iniciar a impressora."}},
    {ProgramTextId::SidePicturesUnavailable,
     {"The side pictures are not available.", "Les images des faces ne sont pas disponibles.",
      "Die Seitenbilder sind nicht verfügbar.", "Las imágenes de los lados no están disponibles.",
      "Le immagini dei lati non sono disponibili.", "As imagens dos lados não estão disponíveis."}},
    {ProgramTextId::FinderConfigsMissing,
     {"These cranes were left out because their configuration file is missing from the crane "
      "data folder or cannot be read:",
      "Ces grues ont été écartées parce que leur fichier de configuration manque dans le dossier "
      "des données de grues ou ne peut pas être lu :",
      "Diese Krane wurden ausgelassen, weil ihre Konfigurationsdatei im Krandatenordner fehlt "
      "oder nicht gelesen werden kann:",
      "Estas grúas se han omitido porque su archivo de configuración falta en la carpeta de datos "
      "de grúas o no se puede leer:",
      "Queste gru sono state escluse perché il loro file di configurazione manca nella cartella "
      "dei dati delle gru o non può essere letto:",
      "Estes guindastes foram deixados de fora porque o arquivo de configuração falta na pasta de "
      "dados dos guindastes ou não pode ser lido:"}},
    {ProgramTextId::FinderDataUnused,
     {"Some crane data could not be used for the capacity summaries; the cranes concerned are "
      "judged without it:",
      "Certaines données de grues n'ont pas pu servir aux résumés de capacité ; les grues "
      "concernées sont jugées sans elles :",
      "Einige Krandaten konnten für die Tragfähigkeitsübersichten nicht verwendet werden; die "
      "betroffenen Krane werden ohne sie beurteilt:",
      "Algunos datos de grúas no se pudieron usar para los resúmenes de capacidad; las grúas "
      "afectadas se evalúan sin ellos:",
      "Alcuni dati delle gru non sono stati utilizzabili per i riepiloghi di portata; le gru "
      "interessate sono valutate senza di essi:",
      "Alguns dados de guindastes não puderam ser usados nos resumos de capacidade; os "
      "guindastes afetados são avaliados sem eles:"}},
    {ProgramTextId::FinderMoreLeftOff,
     {"and %1 more", "et %1 de plus", "und %1 weitere", "y %1 más", "e altri %1", "e mais %1"}},
    {ProgramTextId::ParamNotANumber,
     {"%1%2 is not a number; its value was not changed.",
      "%1%2 n'est pas un nombre ; sa valeur n'a pas été modifiée.",
      "%1%2 ist keine Zahl; der Wert wurde nicht geändert.",
      "%1%2 no es un número; su valor no se ha cambiado.",
      "%1%2 non è un numero; il suo valore non è stato modificato.",
      "%1%2 não é um número; o valor não foi alterado."}},
    {ProgramTextId::ParamTransitionTooLong,
     {"The transition distance cannot be longer than the fixed jib (%1); the stored transition "
      "distance was kept.",
      "La distance de transition ne peut pas dépasser la fléchette fixe (%1) ; la distance de "
      "transition enregistrée a été conservée.",
      "Der Übergangsabstand darf nicht länger als die feste Spitze sein (%1); der gespeicherte "
      "Übergangsabstand wurde beibehalten.",
      "La distancia de transición no puede ser mayor que el plumín fijo (%1); se ha conservado la "
      "distancia de transición guardada.",
      "La distanza di transizione non può superare il falcone fisso (%1); è stata mantenuta la "
      "distanza di transizione memorizzata.",
      "A distância de transição não pode ser maior que o jib fixo (%1); a distância de transição "
      "gravada foi mantida."}},
    {ProgramTextId::ParamOthersStored,
     {"The other values were stored.", "Les autres valeurs ont été enregistrées.",
      "Die anderen Werte wurden gespeichert.", "Los demás valores se han guardado.",
      "Gli altri valori sono stati memorizzati.", "Os demais valores foram gravados."}},
};

// Ties the length of the table to the count that is declared apart from it, so adding or removing
// a row without changing kHelpCadAndSearchRowCount stops the build. Only the number of rows is
// compared: replacing one row by another keeps the count and passes, and neither the ids nor the
// wording of the texts are looked at here. It stands below the array because the size is deduced
// from the initializer and is known only once the list is closed.
static_assert(std::size(kRows) == kHelpCadAndSearchRowCount);

} // namespace

// Gives code outside this file its way to the rows, since kRows sits in an unnamed namespace and
// cannot be named elsewhere. The result is a view and not a copy: it points into an array with
// static storage, so a caller may keep it for the whole run and has nothing to free. The elements
// are const, so the texts can be read through it but not changed. Rows come in the order they are
// written above, which nothing here sorts by id.
std::span<const Row> HelpCadAndSearchRows() {
    // The array converts to the span by itself, and the length comes from the array's type, so no
    // count is written here that could fall out of step when rows are added. The same length was
    // compared with kHelpCadAndSearchRowCount at compile time, so a caller may rely on size()
    // being equal to that constant.
    return kRows;
}

} // namespace veltrano::program_text_rows
