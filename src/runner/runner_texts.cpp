/*
 * Supplies the update runner's wording in the user's language. GetLanguagePreference reads the
 * stored index, and SetUpdateTexts brings an index into range, picks the matching set and fits the
 * support phone into its error text.
 */
#include "runner/runner_texts.h"

#include "settings/reg_api.h"
#include "text/ui_text.h"

namespace veltrano {

std::int16_t GetLanguagePreference() {
    auto v = AppRegistry().QueryValue("Software\\Veltrano\\Defaults", "Language Preference");
    auto n = v.ToInt32();
    // The range is checked before the narrowing cast: 40000 would otherwise come out as -25536.
    // Such a value counts as not set and gives 0.
    if (!n || n.value() < -32768 || n.value() > 32767) return 0;
    return static_cast<std::int16_t>(n.value());
}

namespace {

// The strings must follow the order of the fields in RunnerTexts: success, no update, title, wait,
// error. All are plain strings, so a swapped pair would still compile.
RunnerTexts TextsOf(std::int16_t languageIndex) {
    switch (languageIndex) {
    case 1:
        return {"Actualisation réussie!", "Aucune actualisation à exécuter!", "Actualisation QRDX",
                "Actualisation de QRDX en cours, attendez SVP...",
                "Une erreur s'est produite pendant l'actualisation de QRDX. Veuillez appeler le "
                "service technique Veltrano au 1-800-555-0197 si votre programme ne s'est pas "
                "actualisé correctement."};
    case 2:
        return {"Aktualisierung OK!", "Keine auszuführende Aktualisierung vorhanden!",
                "QRDX-Aktualisierung", "QRDX-Aktualisierung, bitte warten...",
                "Fehler bei der QRDX-Aktualisierung.  Bitte den Veltrano-Kundendienst unter der "
                "Rufnummer 1-800-555-0197 anrufen, wenn das Programm nicht vorschriftsmäßig "
                "aktualisiert werden konnte."};
    case 3:
        return {"Actualización satisfactoria.", "No hay actualización para ejecutar.",
                "Actualización QRDX", "Actualizando QRDX, por favor, espere...",
                "Ha ocurrido un error mientras se actualizaba QRDX.  Si el programa no se "
                "actualizó correctamente, llame al departamento de asistencia al cliente de "
                "Veltrano al 1-800-555-0197."};
    // SetUpdateTexts lets only 0 to 3 through, so this serves index 0.
    default:
        return {"Update Successful!", "No update to execute!", "QRDX Update",
                "Updating QRDX, please wait...",
                "An error occurred while updating QRDX.  Please call Veltrano customer support at "
                "1-800-555-0197 if your program did not update correctly."};
    }
}

} // namespace

RunnerTexts SetUpdateTexts(std::int16_t& languageIndex, const std::string& phone) {
    // Written through the reference, so the caller sees the index really used: 4 comes back as 0.
    if (languageIndex < 0 || languageIndex > 3) languageIndex = 0;
    RunnerTexts t = TextsOf(languageIndex);
    // The other four texts mention no phone and are left as they are.
    t.UpdateErrorText = WithSupportPhone(t.UpdateErrorText, phone);
    return t;
}

} // namespace veltrano
