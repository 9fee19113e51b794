// What the update check tells a user who reads another language: a failed
// transfer with the values it names, a signed list that is not accepted, and
// the update server's setting, each in the interface language; the log
// keeps its English words.
#include "platform/crypto.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "update/downloads.h"
#include "update/signed_list.h"
#include "update/update_settings.h"

#include <gtest/gtest.h>

using namespace veltrano;

// The fault's kind picks the sentence, the values fill its gaps, and the language is the one set
// at the time of the call. The values themselves, such as the words of the network library, are
// not translated.
TEST(UpdateMessages, ATransferFailureNamesItsValuesInTheLanguage) {
    test::TestEnv env;
    struct Case {
        TransferFault fault;
        std::vector<std::string> values;
        std::int32_t language;
        const char* says;
    };
    // The order of the values matters. WrongLength takes the received length and then the expected
    // one, 2999 and 3000; ServerSilent takes the seconds and then the detail. NotWritten works
    // with or without a detail: with none, the sentence ends without a colon.
    const Case cases[] = {
        {TransferFault::ServerNameUnknown,
         {"Could not resolve host: updates.example"},
         lang::German,
         "der Name des Servers wurde nicht gefunden (Could not resolve host: updates.example)"},
        {TransferFault::ServerAnswered, {"404"}, lang::French, "le serveur a répondu 404"},
        {TransferFault::WrongLength,
         {"2999", "3000"},
         lang::German,
         "die Datei ist 2999 Byte lang, nicht die für sie angegebenen 3000 Byte"},
        {TransferFault::ServerSilent,
         {"20", "Connection timed out"},
         lang::Italian,
         "il server non ha risposto entro 20 secondi (Connection timed out)"},
        {TransferFault::NotWritten, {}, lang::Spanish, "no se pudo escribir el archivo"},
        {TransferFault::NotWritten,
         {"No space left on device"},
         lang::BrazilianPortuguese,
         "não foi possível gravar o arquivo: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        TransferResult r;
        r.outcome = TransferOutcome::Failed;
        // A text that appears in no expected sentence, so falling back to the English reason would
        // fail the case.
        r.reason = "the English account for the log";
        r.fault = c.fault;
        r.faultValues = c.values;
        texts().UILanguage = c.language;
        EXPECT_EQ(TransferFailureText(r), c.says);
    }
    // A fault without a kind (another transfer port's) is said as it came.
    TransferResult other;
    // fault keeps its default here, so there is no sentence to pick and reason has to come through
    // unchanged.
    other.reason = "the port's own words";
    EXPECT_EQ(TransferFailureText(other), "the port's own words");
}

TEST(UpdateMessages, ASignedListThatIsNotAcceptedSaysWhyInTheLanguage) {
    test::TestEnv env;
    const Ed25519KeyPair key = GenerateEd25519Key().value();
    // One line of the list: 64 hex digits of SHA-256, the size and the name, with two spaces
    // between them. VerifySignedList gets no file, so the digest need not belong to a real one.
    const std::string list = "0000000000000000000000000000000000000000000000000000000000000000"
                             "  3  Data_Versions.zip\n";
    const std::string signature = SignEd25519(list, key.privatePem).value();
    std::string changed = list;
    // The new character is still a hex digit. The line stays well formed, and only the signature
    // can give the change away.
    changed[0] = '1';
    struct Case {
        const char* name;
        std::string list, signature, key;
        std::int32_t language;
        const char* says;
    };
    // Each case but the last has a well-formed list and fails on the signature or the key. The
    // last one is signed properly over its own text, so it passes the signature check and is
    // refused for its two fields, with the line number in the message.
    const Case cases[] = {
        {"a changed list", changed, signature, key.publicPem, lang::German,
         "Der signierten Aktualisierungsliste kann nicht vertraut werden: Die Signatur passt "
         "nicht: Die Liste wurde geändert oder mit einem anderen Schlüssel signiert."},
        {"a signature cut short", list, signature.substr(0, 63), key.publicPem, lang::French,
         "La liste signée des mises à jour n'est pas digne de confiance : La signature fait 63 "
         "octets ; une signature Ed25519 en fait 64."},
        {"no key", list, signature, "not a key", lang::German,
         "Der signierten Aktualisierungsliste kann nicht vertraut werden: Der öffentliche "
         "Schlüssel ist kein Ed25519-Schlüssel im PEM-Format."},
        {"a line of two fields", "abc  3\n", SignEd25519("abc  3\n", key.privatePem).value(),
         key.publicPem, lang::German,
         "Zeile 1 der signierten Aktualisierungsliste hat nicht 3 oder 5 Felder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texts().UILanguage = c.language;
        auto r = VerifySignedList(c.list, c.signature, c.key);
        // error() is read next and needs a failed result, so a list accepted by mistake must end
        // the test here.
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().description, c.says);
    }
    // The same list, well signed, is read.
    texts().UILanguage = lang::German;
    // Shows that the key pair and the list are good, and that the refusals above came from the one
    // altered part of each case.
    EXPECT_TRUE(VerifySignedList(list, signature, key.publicPem));
}

TEST(UpdateMessages, TheUpdateServerSettingIsNamedInTheLanguage) {
    test::TestEnv env;
    AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, std::string(), 1);
    texts().UILanguage = lang::German;
    auto none = UpdateServerAddress();
    ASSERT_FALSE(none);
    // rfind with position 0 finds the text only at the very start. The rest is left open because
    // the message goes on with the name of the settings file.
    EXPECT_EQ(none.error().description.rfind("Es ist kein Aktualisierungsserver eingestellt. "
                                             "Setzen Sie „Server“ in [Updates] der Datei ",
                                             0),
              0u)
        << none.error().description;
    texts().UILanguage = lang::French;
    // A server is set this time, but its address is not https. The message has to quote that
    // address, so that the user can find the wrong setting.
    AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, std::string("http://127.0.0.1"), 1);
    auto plain = UpdateServerAddress();
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.error().description.rfind("Le serveur de mises à jour « http://127.0.0.1 » "
                                              "(réglage « Server » dans [Updates] du fichier ",
                                              0),
              0u)
        << plain.error().description;
}
