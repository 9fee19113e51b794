// The program's texts: a CAD drawing that cannot be read or written, and why
// the reader stopped at a line of it.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

constexpr Row kRows[] = {
    {ProgramTextId::CadDrawingNotReadAt,
     {"The CAD drawing \"%1\" could not be read: %2 (line %3).",
      "Le dessin CAO « %1 » n'a pas pu être lu : %2 (ligne %3).",
      "Die CAD-Zeichnung „%1“ konnte nicht gelesen werden: %2 (Zeile %3).",
      "No se pudo leer el dibujo CAD «%1»: %2 (línea %3).",
      "Non è stato possibile leggere il disegno CAD «%1»: %2 (riga %3).",
      "Não foi possível ler o desenho CAD “%1”: %2 (linha %3)."}},
    {ProgramTextId::CadDrawingEmpty,
     {"The CAD drawing \"%1\" is empty.", "Le dessin CAO « %1 » est vide.",
      "Die CAD-Zeichnung „%1“ ist leer.", "El dibujo CAD «%1» está vacío.",
      "Il disegno CAD «%1» è vuoto.", "O desenho CAD “%1” está vazio."}},
    {ProgramTextId::CadDrawingBinary,
     {"The CAD drawing \"%1\" is a binary DXF file; save it as a text (ASCII) DXF file.",
      "Le dessin CAO « %1 » est un fichier DXF binaire ; enregistrez-le comme fichier DXF texte "
      "(ASCII).",
      "Die CAD-Zeichnung „%1“ ist eine binäre DXF-Datei; speichern Sie sie als DXF-Textdatei "
      "(ASCII).",
      "El dibujo CAD «%1» es un archivo DXF binario; guárdelo como archivo DXF de texto "
      "(ASCII).",
      "Il disegno CAD «%1» è un file DXF binario; salvarlo come file DXF di testo (ASCII).",
      "O desenho CAD “%1” é um arquivo DXF binário; salve-o como arquivo DXF de texto "
      "(ASCII)."}},
    {ProgramTextId::CadDrawingTooLarge,
     {"The CAD drawing \"%1\" is too large to read (more than 256 MB).",
      "Le dessin CAO « %1 » est trop grand pour être lu (plus de 256 Mo).",
      "Die CAD-Zeichnung „%1“ ist zu groß zum Lesen (mehr als 256 MB).",
      "El dibujo CAD «%1» es demasiado grande para leerlo (más de 256 MB).",
      "Il disegno CAD «%1» è troppo grande per essere letto (più di 256 MB).",
      "O desenho CAD “%1” é grande demais para ser lido (mais de 256 MB)."}},
    {ProgramTextId::CadReadingCancelled,
     {"The reading of the CAD drawing \"%1\" was cancelled.",
      "La lecture du dessin CAO « %1 » a été annulée.",
      "Das Lesen der CAD-Zeichnung „%1“ wurde abgebrochen.",
      "Se canceló la lectura del dibujo CAD «%1».",
      "La lettura del disegno CAD «%1» è stata annullata.",
      "A leitura do desenho CAD “%1” foi cancelada."}},
    {ProgramTextId::CadReadingStalled,
     {"The CAD drawing \"%1\" could not be read: the reading stopped making progress (line %2).",
      "Le dessin CAO « %1 » n'a pas pu être lu : la lecture n'avançait plus (ligne %2).",
      "Die CAD-Zeichnung „%1“ konnte nicht gelesen werden: Das Lesen kam nicht mehr voran "
      "(Zeile %2).",
      "No se pudo leer el dibujo CAD «%1»: la lectura dejó de avanzar (línea %2).",
      "Non è stato possibile leggere il disegno CAD «%1»: la lettura non avanzava più (riga "
      "%2).",
      "Não foi possível ler o desenho CAD “%1”: a leitura parou de avançar (linha %2)."}},
    {ProgramTextId::CadArrayTooLarge,
     {"The CAD drawing \"%1\" could not be read: an array insert would draw more than %2 copies "
      "(line %3).",
      "Le dessin CAO « %1 » n'a pas pu être lu : une insertion en réseau dessinerait plus de %2 "
      "copies (ligne %3).",
      "Die CAD-Zeichnung „%1“ konnte nicht gelesen werden: Eine Reiheneinfügung würde mehr als "
      "%2 Kopien zeichnen (Zeile %3).",
      "No se pudo leer el dibujo CAD «%1»: una inserción en matriz dibujaría más de %2 copias "
      "(línea %3).",
      "Non è stato possibile leggere il disegno CAD «%1»: un inserimento a matrice disegnerebbe "
      "più di %2 copie (riga %3).",
      "Não foi possível ler o desenho CAD “%1”: uma inserção em matriz desenharia mais de %2 "
      "cópias (linha %3)."}},
    {ProgramTextId::CadDrawingNotRead,
     {"The CAD drawing \"%1\" could not be read: %2.",
      "Le dessin CAO « %1 » n'a pas pu être lu : %2.",
      "Die CAD-Zeichnung „%1“ konnte nicht gelesen werden: %2.",
      "No se pudo leer el dibujo CAD «%1»: %2.",
      "Non è stato possibile leggere il disegno CAD «%1»: %2.",
      "Não foi possível ler o desenho CAD “%1”: %2."}},
    {ProgramTextId::CadDrawingNotOpened,
     {"The CAD drawing could not be opened: %1", "Le dessin CAO n'a pas pu être ouvert : %1",
      "Die CAD-Zeichnung konnte nicht geöffnet werden: %1", "No se pudo abrir el dibujo CAD: %1",
      "Non è stato possibile aprire il disegno CAD: %1",
      "Não foi possível abrir o desenho CAD: %1"}},
    {ProgramTextId::CadDrawingNotWritten,
     {"The drawing could not be written to \"%1\".", "Le dessin n'a pas pu être écrit dans « %1 ».",
      "Die Zeichnung konnte nicht nach „%1“ geschrieben werden.",
      "No se pudo escribir el dibujo en «%1».",
      "Non è stato possibile scrivere il disegno in «%1».",
      "Não foi possível gravar o desenho em “%1”."}},
    {ProgramTextId::DxfNotANumber,
     {"\"%1\" is not a number", "« %1 » n'est pas un nombre", "„%1“ ist keine Zahl",
      "«%1» no es un número", "«%1» non è un numero", "“%1” não é um número"}},
    {ProgramTextId::DxfNotAWholeNumber,
     {"\"%1\" is not a whole number", "« %1 » n'est pas un nombre entier",
      "„%1“ ist keine ganze Zahl", "«%1» no es un número entero", "«%1» non è un numero intero",
      "“%1” não é um número inteiro"}},
    {ProgramTextId::DxfNumberOutOfRange,
     {"the number %1 is out of range", "le nombre %1 est hors limites",
      "die Zahl %1 liegt außerhalb des Bereichs", "el número %1 está fuera de rango",
      "il numero %1 è fuori intervallo", "o número %1 está fora do intervalo"}},
    {ProgramTextId::DxfGroupCodeExpected,
     {"a group code was expected", "un code de groupe était attendu",
      "ein Gruppencode wurde erwartet", "se esperaba un código de grupo",
      "era atteso un codice di gruppo", "era esperado um código de grupo"}},
    {ProgramTextId::DxfGroupCodeInvalid,
     {"group code %1 is not valid", "le code de groupe %1 n'est pas valide",
      "der Gruppencode %1 ist ungültig", "el código de grupo %1 no es válido",
      "il codice di gruppo %1 non è valido", "o código de grupo %1 não é válido"}},
    {ProgramTextId::DxfEndsAfterGroupCode,
     {"the file ends after a group code; it may be cut short",
      "le fichier se termine après un code de groupe ; il est peut-être tronqué",
      "die Datei endet nach einem Gruppencode; sie ist vielleicht unvollständig",
      "el archivo termina después de un código de grupo; puede que esté cortado",
      "il file termina dopo un codice di gruppo; potrebbe essere troncato",
      "o arquivo termina após um código de grupo; talvez esteja truncado"}},
    {ProgramTextId::DxfLineTooLong,
     {"a line is too long", "une ligne est trop longue", "eine Zeile ist zu lang",
      "una línea es demasiado larga", "una riga è troppo lunga", "uma linha é longa demais"}},
    {ProgramTextId::DxfNotText,
     {"it is not a DXF text file", "ce n'est pas un fichier DXF texte",
      "sie ist keine DXF-Textdatei", "no es un archivo DXF de texto", "non è un file DXF di testo",
      "não é um arquivo DXF de texto"}},
    {ProgramTextId::DxfNoDrawing,
     {"it holds no drawing", "il ne contient aucun dessin", "sie enthält keine Zeichnung",
      "no contiene ningún dibujo", "non contiene alcun disegno", "não contém nenhum desenho"}},
    {ProgramTextId::DxfCountTooLarge,
     {"a count of %1 promises more than follows", "un nombre de %1 annonce plus que ce qui suit",
      "eine Anzahl von %1 verspricht mehr, als folgt",
      "un recuento de %1 promete más de lo que sigue",
      "un conteggio di %1 promette più di quanto segue",
      "uma contagem de %1 promete mais do que se segue"}},
    {ProgramTextId::DxfNotADrawing,
     {"it is not a DXF drawing", "ce n'est pas un dessin DXF", "sie ist keine DXF-Zeichnung",
      "no es un dibujo DXF", "non è un disegno DXF", "não é um desenho DXF"}},
    {ProgramTextId::DxfNoEndOfFileMark,
     {"the file ends before its end-of-file mark; it may be cut short",
      "le fichier se termine avant sa marque de fin de fichier ; il est peut-être tronqué",
      "die Datei endet vor ihrer Dateiende-Marke; sie ist vielleicht unvollständig",
      "el archivo termina antes de su marca de fin de archivo; puede que esté cortado",
      "il file termina prima del suo segno di fine file; potrebbe essere troncato",
      "o arquivo termina antes de sua marca de fim de arquivo; talvez esteja truncado"}},
    {ProgramTextId::DxfBlocksTooDeep,
     {"its blocks are nested more than %1 deep",
      "ses blocs sont imbriqués sur plus de %1 "
      "niveaux",
      "ihre Blöcke sind tiefer als %1 Ebenen verschachtelt",
      "sus bloques están anidados en más de %1 niveles",
      "i suoi blocchi sono annidati per più di %1 livelli",
      "seus blocos estão aninhados em mais de %1 níveis"}},
    {ProgramTextId::DxfBlockInsertsItself,
     {"the block \"%1\" inserts itself", "le bloc « %1 » s'insère lui-même",
      "der Block „%1“ fügt sich selbst ein", "el bloque «%1» se inserta a sí mismo",
      "il blocco «%1» inserisce se stesso", "o bloco “%1” insere a si mesmo"}},
    {ProgramTextId::DxfTooManyEntities,
     {"its block inserts would draw more than %1 entities",
      "ses insertions de blocs dessineraient plus de %1 entités",
      "ihre Blockeinfügungen würden mehr als %1 Objekte zeichnen",
      "sus inserciones de bloques dibujarían más de %1 entidades",
      "i suoi inserimenti di blocchi disegnerebbero più di %1 entità",
      "suas inserções de blocos desenhariam mais de %1 entidades"}},
};

} // namespace

// The comparison runs at compile time, so a row added or removed without a matching change to
// kDrawingRowCount stops the build instead of leaving the table and the count apart. With the 25
// rows above, the constant has to be 25. Only the number of rows is compared: an id listed twice
// in place of another, a changed row order or a translation left out of a row would still pass, so
// those need checking by eye when the table is edited.
static_assert(std::size(kRows) == kDrawingRowCount);

// This accessor is how code outside the file reaches the table, since kRows sits in an unnamed
// namespace and cannot be named elsewhere. That is also why another source file of the same
// namespace can have its own kRows without a clash at link time. The rows come back as const, in
// the order they are written above, and finding the row for a given id is left to the caller.
std::span<const Row> DrawingRows() {
    // The array converts to a span that takes its length from the array type, so the length
    // follows the table with no number to maintain here. Nothing is copied or allocated: the span
    // only points at kRows. It stays valid after the return because a constexpr array at namespace
    // scope lives as long as the program; a local array in its place would leave the caller with a
    // dangling view.
    return kRows;
}

} // namespace veltrano::program_text_rows
