#pragma once

#include <csetjmp>

namespace imaging {

// The C libraries report fatal errors by jumping out of their own code (libjpeg's error_exit
// and libpng's error function must not return). Each call into such a library runs through
// this one function, which arms the jump and returns false when the library jumped back.
// Neither it nor the steps it runs may hold anything with a destructor, so the jump skips no
// cleanup: every resource belongs to the caller's frame, which the jump never leaves.
template <typename Step>
bool guarded(std::jmp_buf& jump, Step step) {
    if (setjmp(jump))
        return false;
    step();
    return true;
}

} // namespace imaging
