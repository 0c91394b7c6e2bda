/*
 * Lets code written against Win32 names build with fixed-width types, so sizes and signs match
 * Windows whatever the platform's own int and long are.
 */
#pragma once
// The few Windows types and constants that records, statuses and callers
// compare against, with their Win32 values.

#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using BOOL = int32_t;
using HRESULT = int32_t;
using ULONGLONG = uint64_t;
using LONGLONG = int64_t;

#ifndef TRUE
// The guards let another header define the macro first without a clash.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// CURRENCY: signed 64-bit count of ten-thousandths.
union tagCY {
    // The halves line up with int64 on a little-endian machine only. An amount of 1.5 is int64
    // 15000, so Lo is 15000 and Hi 0; -0.0001 is int64 -1, so Lo is 0xFFFFFFFF and Hi -1.
    struct {
        uint32_t Lo;
        int32_t Hi;
    };
    int64_t int64;
};
using CY = tagCY;
using CURRENCY = tagCY;
static_assert(sizeof(CY) == 8);

// In a constant expression this works only when int64 is the active member of both.
inline constexpr bool operator==(const CY& a, const CY& b) { return a.int64 == b.int64; }

inline constexpr HRESULT S_OK = 0;
// A success code although not zero, so test with SUCCEEDED and not against S_OK.
inline constexpr HRESULT S_FALSE = 1;
// The cast turns the set top bit into the sign: 0x80004005 becomes -2147467259, which is what
// FAILED looks for.
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr bool SUCCEEDED(HRESULT h) { return h >= 0; }
inline constexpr bool FAILED(HRESULT h) { return h < 0; }

// Message box styles and answers.
inline constexpr uint32_t MB_OK = 0x00000000;
inline constexpr uint32_t MB_OKCANCEL = 0x00000001;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 0x00000002;
// Button sets are numbers, not flags: 3 is also 1 | 2, so mask the low four bits and compare.
inline constexpr uint32_t MB_YESNOCANCEL = 0x00000003;
inline constexpr uint32_t MB_YESNO = 0x00000004;
inline constexpr uint32_t MB_RETRYCANCEL = 0x00000005;
inline constexpr uint32_t MB_ICONHAND = 0x00000010;
inline constexpr uint32_t MB_ICONERROR = MB_ICONHAND;
inline constexpr uint32_t MB_ICONSTOP = MB_ICONHAND;
inline constexpr uint32_t MB_ICONQUESTION = 0x00000020;
// Likewise equal to MB_ICONHAND | MB_ICONQUESTION; compare the icon under the mask 0xF0.
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x00000030;
inline constexpr uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr uint32_t MB_ICONASTERISK = 0x00000040;
inline constexpr uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr uint32_t MB_DEFBUTTON1 = 0x00000000;
inline constexpr uint32_t MB_DEFBUTTON2 = 0x00000100;
inline constexpr uint32_t MB_DEFBUTTON3 = 0x00000200;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Division by zero of the OLE Automation numeric functions.
inline constexpr HRESULT DISP_E_DIVBYZERO = static_cast<HRESULT>(0x80020012u);

// An operation that the object does not implement; a call out of order.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
