#pragma once
// A crane type registered for as long as this lives: a test that invents a
// type (or puts its own procedures under a code) takes it away again, so the
// tests that run after it in the same process meet only the program's own
// types, and the registry's table does not fill up.
#include "scene/crane_type_registry.h"

namespace veltrano::test {

class ScopedCraneType {
public:
    explicit ScopedCraneType(const CraneTypeProcedures& procedures)
        : code_(procedures.CraneTypeCode), registered_(RegisterCraneType(procedures)) {}
    ~ScopedCraneType() {
        if (registered_) (void)UnregisterCraneType(code_);
    }
    ScopedCraneType(const ScopedCraneType&) = delete;
    ScopedCraneType& operator=(const ScopedCraneType&) = delete;

    bool registered() const { return registered_; }

private:
    std::int16_t code_;
    bool registered_;
};

} // namespace veltrano::test
