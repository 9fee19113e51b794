/*
 * Turns update list lines into entries and back, checks the list's signature, and builds and signs
 * the list for a folder. On the reading side VerifySignedList checks the signature over the raw
 * bytes and only then lets ParseSignedList read them, which refuses the whole list at the first
 * bad line. On the writing side SignUpdateFolder describes the files one by one, formats them with
 * SignedListText and signs the same text it writes. Both sides share the name and version rules,
 * so changing a rule affects which lists can be written as well as read.
 */
#include "update/signed_list.h"

#include "platform/text_file.h"
#include "text/program_texts.h"
#include "update/update_key_pem.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

namespace veltrano {

namespace {
// Runs of blanks and tabs count as one separator, so no field is ever empty, and a line of blanks
// alone gives an empty vector.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

bool IsVersionText(std::string_view v) {
    // Whole part, ".", two digits.
    auto dot = v.find('.');
    // The npos test must come first, as the subtraction counts on a real position. "4.45" passes
    // with dot 1 and 4 - 1 - 1 = 2 characters after it; "4.5" and "12345.00" fail. A second dot
    // falls to the digit test below.
    if (dot == std::string_view::npos || dot == 0 || v.size() - dot - 1 != 2 || dot > 4)
        return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    return true;
}

AppError LineError(int number, ProgramTextId what, std::string_view value = {}) {
    return AppError{errnum::TypeMismatch,
                    FillText(ProgramText(what), {std::to_string(number), value})};
}

// Why the list's signature was not accepted, in the interface language.
std::string SignatureFaultText(const SignatureCheck& check) {
    switch (check.fault) {
    case SignatureFault::KeyNotEd25519:
        return ProgramText(ProgramTextId::SignatureKeyNotEd25519);
    case SignatureFault::WrongLength:
        return FillText(ProgramText(ProgramTextId::SignatureWrongLength),
                        {std::to_string(check.length)});
    case SignatureFault::NotCheckable:
        return FillText(ProgramText(ProgramTextId::SignatureNotCheckable), {check.reason});
    case SignatureFault::NoMatch:
    case SignatureFault::None:
        break;
    }
    return ProgramText(ProgramTextId::SignatureNoMatch);
}
} // namespace

const SignedEntry* SignedList::Find(std::string_view name) const {
    // The pointer points into entries, so it holds only while the list lives and its vector is not
    // changed.
    for (const auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

bool IsSafeUpdateFileName(std::string_view name) {
    // With separators refused below and no leading dot, a name can be neither a path nor "..", so
    // appended to a folder it stays in that folder.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return false;
    return true;
}

std::string SignedListText(const std::vector<SignedEntry>& entries) {
    std::string out;
    for (const auto& e : entries) {
        out += DigestHex(e.sha256) + "  " + std::to_string(e.size) + "  " + e.name;
        // Kind and version go out together or not at all, since the reader accepts three or five
        // fields and nothing between.
        if (!e.kind.empty()) out += "  " + e.kind + "  " + e.version;
        out += "\n";
    }
    return out;
}

Result<SignedList> ParseSignedList(std::string_view text) {
    SignedList list;
    std::set<std::string> names;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        // Blank lines are counted too, so the number in an error matches the line in the text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto f = Fields(line);
        if (f.empty()) continue;
        if (f.size() != 3 && f.size() != 5)
            return LineError(number, ProgramTextId::SignedListFieldCount);
        SignedEntry e;
        auto digest = ParseDigestHex(f[0]);
        if (!digest) return LineError(number, ProgramTextId::SignedListNoDigest);
        e.sha256 = *digest;
        // For an unsigned target from_chars takes no minus sign and reports overflow as an error;
        // the end pointer test refuses trailing characters, as in "12a".
        auto [ptr, ec] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), e.size);
        if (ec != std::errc{} || ptr != f[1].data() + f[1].size())
            return LineError(number, ProgramTextId::SignedListNoSize);
        if (!IsSafeUpdateFileName(f[2]))
            return LineError(number, ProgramTextId::SignedListNotPlainName, f[2]);
        e.name = f[2];
        if (f.size() == 5) {
            if (f[3] != "data" && f[3] != "program")
                return LineError(number, ProgramTextId::SignedListBadKind, f[3]);
            if (!IsVersionText(f[4]))
                return LineError(number, ProgramTextId::SignedListBadVersion, f[4]);
            e.kind = f[3];
            e.version = f[4];
        }
        // The names are compared by exact spelling, as in Find, which would return the first of
        // two equal names and hide the second.
        if (!names.insert(e.name).second)
            return LineError(number, ProgramTextId::SignedListTwice, e.name);
        list.entries.push_back(std::move(e));
    }
    return list;
}

Result<SignedList> VerifySignedList(std::string_view listText, std::string_view signature,
                                    std::string_view publicKeyPem) {
    if (const SignatureCheck check = CheckEd25519(listText, signature, publicKeyPem);
        !check.Matches())
        return AppError{
            // PermissionDenied is kept for a signature that was checked and does not match; the
            // other faults, such as a wrong length, give InvalidCall.
            check.fault == SignatureFault::NoMatch ? errnum::PermissionDenied : errnum::InvalidCall,
            FillText(ProgramText(ProgramTextId::SignedListUntrusted), {SignatureFaultText(check)})};
    return ParseSignedList(listText);
}

Result<SignedEntry> DescribeUpdateFile(const std::filesystem::path& file) {
    SignedEntry e;
    e.name = file.filename().string();
    if (!IsSafeUpdateFileName(e.name))
        return AppError{errnum::InvalidCall, "\"" + e.name +
                                                 "\" is not a plain file name of letters, "
                                                 "digits, \".\", \"-\" and \"_\"."};
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return AppError{errnum::FileNotFound, "Cannot read \"" + file.string() + "\"."};
    e.size = size;
    auto digest = Sha256OfFile(file);
    if (!digest) return digest.error();
    e.sha256 = digest.value();
    // DATA_4_45.tar.xz, QRDX_4_50.exe: the package's kind and version.
    auto kindOf = [&](const char* prefix, const char* kind) {
        if (e.name.rfind(prefix, 0) != 0) return;
        std::string rest = e.name.substr(std::string(prefix).size());
        auto us = rest.find('_');
        if (us == std::string::npos || us == 0) return;
        std::string whole = rest.substr(0, us), hundredths = rest.substr(us + 1, 2);
        if (hundredths.size() != 2 || !IsVersionText(Concat({whole, ".", hundredths}))) return;
        // "DATA_4_45.tar.xz" leaves rest "4_45.tar.xz" with us 1, whole "4" and hundredths "45",
        // and rest[4] is the dot. "DATA_4_455.tar.xz" has a digit there, so it stays a plain entry
        // without kind and version.
        if (rest.size() > us + 3 && rest[us + 3] != '.') return;
        e.kind = kind;
        e.version = whole + "." + hundredths;
    };
    kindOf("DATA_", "data");
    kindOf("QRDX_", "program");
    return e;
}

Status SignUpdateFolder(const std::filesystem::path& folder, std::string_view privateKeyPem) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the iterator equals the end, the loop is skipped and ec is
    // reported below.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (name == kSignedListName || name == kSignedListSignatureName) continue;
        if (!e.is_regular_file()) continue;
        files.push_back(e.path());
    }
    if (ec)
        return AppError{errnum::PathNotFound,
                        "Cannot read the folder \"" + folder.string() + "\"."};
    // Directory order is unspecified; sorting gives the same list text for the same files.
    std::sort(files.begin(), files.end());
    std::vector<SignedEntry> entries;
    for (const auto& f : files) {
        auto e = DescribeUpdateFile(f);
        // One file with a refused name, or one that cannot be read, ends the run before anything
        // is written.
        if (!e) return e.error();
        entries.push_back(std::move(e).value());
    }
    std::string list = SignedListText(entries);
    auto sig = SignEd25519(list, privateKeyPem);
    if (!sig) return sig.error();
    // The signature already exists at this point, so a private key that fails leaves both files in
    // the folder as they were.
    if (Status s = WriteFileAtomic(folder / kSignedListName, list); !s) return s;
    return WriteFileAtomic(folder / kSignedListSignatureName, sig.value());
}

std::string_view BuiltInUpdateKeyPem() {
    return kBuiltInUpdateKeyPem;
}

} // namespace veltrano
