// updatesign --key PRIVATE.pem FOLDER
// updatesign --new-key PRIVATE.pem PUBLIC.pem
#include "platform/crypto.h"
#include "platform/secret_text.h"
#include "platform/text_file.h"
#include "update/signed_list.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace veltrano;

namespace {
// Makes an Ed25519 key pair or signs an update folder with an existing private key, as the first
// argument selects. Both forms take exactly three arguments, so the count is checked before the
// mode is read. Wrong usage exits with 2, a failed step with 1.
int Usage() {
    std::fprintf(stderr, "usage: updatesign --key PRIVATE.pem FOLDER\n"
                         "       updatesign --new-key PRIVATE.pem PUBLIC.pem\n");
    return 2;
}

bool WritePrivate(const char* path, const std::string& pem) {
    // Made for the user alone, and never over an existing key.
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = ::write(fd, pem.data(), pem.size()) == ssize_t(pem.size());
    // Closing comes first in the test so the descriptor is released even after a short write; a
    // failed close also counts as failure.
    return ::close(fd) == 0 && ok;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    if (std::strcmp(argv[1], "--new-key") == 0) {
        auto pair = GenerateEd25519Key();
        if (!pair) {
            std::fprintf(stderr, "%s\n", pair.error().description.c_str());
            return 1;
        }
        // The private key is written first: if its path is taken, the run ends before the public
        // file is replaced by one without a saved private half.
        if (!WritePrivate(argv[2], pair.value().privatePem)) {
            std::fprintf(stderr, "Cannot write the private key to %s (it must not exist yet).\n",
                         argv[2]);
            return 1;
        }
        if (Status s = WriteFileAtomic(argv[3], pair.value().publicPem); !s) {
            std::fprintf(stderr, "%s\n", s.error().description.c_str());
            return 1;
        }
        return 0;
    }
    if (std::strcmp(argv[1], "--key") != 0) return Usage();
    auto key = ReadFileBytes(argv[2]);
    if (!key) {
        std::fprintf(stderr, "%s\n", key.error().description.c_str());
        return 1;
    }
    std::string pem = std::move(key).value();
    Status s = SignUpdateFolder(argv[3], pem);
    // Wiped before the status is tested, so failure and success both pass through here.
    WipeString(pem);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.error().description.c_str());
        return 1;
    }
    std::printf("Signed %s\n", argv[3]);
    return 0;
}
