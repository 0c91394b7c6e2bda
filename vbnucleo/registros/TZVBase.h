#pragma once
// Root of the system's classes: nothing but a virtual destructor.

class TZVBase {
public:
    TZVBase() = default;
    TZVBase(const TZVBase&) = default;
    TZVBase& operator=(const TZVBase&) { return *this; }
    virtual ~TZVBase() = default;
};
