#pragma once
// The class library's OLE exception: carries the status code of a failed
// date conversion (E_FAIL for parts out of range, E_INVALIDARG when the
// calendar cannot convert, DISP_E_OVERFLOW for a date the ERP's compact
// forms cannot hold).

#include <cstdio>
#include <exception>

#include "plataforma/TiposWin.h"

class COleException : public std::exception {
public:
    explicit COleException(HRESULT codigo) : m_sc(codigo) {
        std::snprintf(m_texto, sizeof m_texto, "COleException 0x%08X",
                      static_cast<unsigned>(codigo));
    }
    const char* what() const noexcept override { return m_texto; }

    HRESULT m_sc;

private:
    char m_texto[32];
};
