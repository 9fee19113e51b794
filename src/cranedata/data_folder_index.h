#pragma once
// A listing of one crane data folder, names folded to lower case, taken once
// so that a search over thousands of files finds each name without listing
// the folder again. Only plain names are found (see IsPlainDataFileName): a
// name read from a data file never leads outside the folder.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace veltrano {

class DataFolderIndex {
public:
    DataFolderIndex() = default;
    // Lists the folder at once.
    explicit DataFolderIndex(std::filesystem::path folder);
    // Lists the folder only when a look-up first needs the listing: Read and
    // Contains try a name's own spelling first, so that a search whose names
    // are all spelled as on disk never lists the folder.
    struct ListedWhenNeeded {};
    DataFolderIndex(std::filesystem::path folder, ListedWhenNeeded);
    DataFolderIndex(const DataFolderIndex&) = delete;
    DataFolderIndex& operator=(const DataFolderIndex&) = delete;

    // Lists the folder again (after files were written into it).
    void Refresh();

    const std::filesystem::path& folder() const { return folder_; }
    // The regular file of that name, found without regard to case; the exact
    // spelling wins when two names differ only in case.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::size_t size() const;

    // What read(path) gives for the file Find finds by that name; nothing
    // when Find finds none. Before the folder is listed, the name's own
    // spelling is read first: a read that succeeds there read the file Find
    // would find (the exact spelling wins); only when it fails is the folder
    // listed, and the file found read instead (or that failure given, when
    // the file found is the one tried). `read` gives a result that tests
    // true when it succeeded. Safe to call from several threads at once.
    template <class Reader>
    auto Read(std::string_view name, Reader&& read) const
        -> std::optional<std::invoke_result_t<Reader&, const std::filesystem::path&>> {
        std::optional<std::filesystem::path> spelled;
        if (!listed_.load(std::memory_order_acquire)) spelled = Spelled(name);
        if (spelled) {
            auto got = read(*spelled);
            if (got) return got;
            const auto found = Find(name);
            if (!found) return std::nullopt;
            if (found->native() == spelled->native()) return got;
            return read(*found);
        }
        const auto found = Find(name);
        if (!found) return std::nullopt;
        return read(*found);
    }

private:
    // The folder's file of the name's own spelling, not looked at; nothing
    // for a name that is not plain.
    std::optional<std::filesystem::path> Spelled(std::string_view name) const;
    // The folder's file of that spelling.
    std::filesystem::path PathOf(std::string_view file) const;
    void ListWhenNeeded() const;
    void List() const;

    std::filesystem::path folder_;
    mutable std::mutex listing_;
    mutable std::atomic<bool> listed_{true};
    // lower-case name -> its first spelling on disk
    mutable std::unordered_map<std::string, std::string> names_;
    // the other spellings of names that differ only in case
    mutable std::unordered_map<std::string, std::string> exact_;
};

} // namespace veltrano
