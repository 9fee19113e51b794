/*
 * Settles the target of an unattended run from the strings handed in: the name asked for, the
 * queue names and the default queue. The name is trimmed, tried as a PDF file, and only then
 * looked for among the queues. Each test that settles the target returns, so their order is the
 * order of preference.
 */
#include "print/unattended_print.h"

#include "util/number_text.h"

namespace veltrano {

bool NamesPdfFile(const std::string& printerPart) {
    const std::string lower = ToLowerAscii(printerPart);
    // The length test must come first: for a name under four characters size() - 4 wraps round and
    // compare throws.
    return lower.find('/') != std::string::npos ||
           (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".pdf") == 0);
}

UnattendedTarget ChooseUnattendedTarget(const std::string& printerPart,
                                        const std::vector<std::string>& queues,
                                        const std::string& defaultQueue) {
    UnattendedTarget t;
    const std::string wanted = TrimBlanks(printerPart);
    const std::string fallback =
        !defaultQueue.empty() ? defaultQueue : (queues.empty() ? std::string() : queues.front());
    if (NamesPdfFile(wanted)) {
        t.kind = UnattendedTarget::Kind::Pdf;
        t.pdfPath = wanted;
        t.queue = fallback;
        return t;
    }
    if (fallback.empty()) {
        t.notes.emplace_back("No printer is installed and no PDF file was named.");
        return t;
    }
    t.kind = UnattendedTarget::Kind::Queue;
    if (wanted.empty()) {
        t.queue = fallback;
        return t;
    }
    const std::string lower = ToLowerAscii(wanted);
    std::vector<std::string> matches;
    for (const std::string& q : queues) {
        // An equal name wins even after names that merely hold the part: "shop" takes "Shop"
        // though "Workshop" came before it.
        if (ToLowerAscii(q) == lower) {
            t.queue = q;
            return t;
        }
        if (ToLowerAscii(q).find(lower) != std::string::npos) matches.push_back(q);
    }
    if (matches.empty()) {
        t.queue = fallback;
        t.notes.push_back("No printer's name holds \"" + wanted + "\"; printing on " + fallback +
                          ".");
        return t;
    }
    t.queue = matches.back();
    if (matches.size() > 1)
        t.notes.push_back(std::to_string(matches.size()) + " printers' names hold \"" + wanted +
                          "\"; printing on the last of them, " + t.queue + ".");
    return t;
}

} // namespace veltrano
