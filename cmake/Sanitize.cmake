# VELTRANO_SANITIZE=ON builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of its own
# (scripts/sanitize.sh, .ci/run). Undefined behaviour stops the program at
# its first report, as a memory fault does, so a test cannot pass past one.
option(VELTRANO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELTRANO_SANITIZE)
    # -O1 and line tables only: the checks see the same faults, and the build
    # compiles in about half the time of -O2 -g (CI builds it cold).
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
