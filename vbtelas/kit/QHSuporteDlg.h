#pragma once
// The support dialog (12187): the maker's name, address and phones, its web
// address and support e-mail as links.

#include <cstdint>
#include <string>

#include "vbtelas/kit/QHDialogEx.h"

class CQHHyperLink;

inline constexpr uint32_t IDD_SUPORTE = 12187;
inline constexpr int IDC_SUPORTE_TEXTO = 13734;
inline constexpr int IDC_SUPORTE_ROTULO_URL = 13730;
inline constexpr int IDC_SUPORTE_URL = 13731;
inline constexpr int IDC_SUPORTE_ROTULO_EMAIL = 13732;
inline constexpr int IDC_SUPORTE_EMAIL = 13733;

class CQHSuporteDlg : public CQHDialogEx {
public:
    CQHSuporteDlg();
    ~CQHSuporteDlg() override;

    // The three lines: name; address, postal code, city, state; phones.
    static std::string TextoDesenvolvedor();
    // The web link's address: the web address, "http://" before one
    // without a scheme.
    static std::string URLSite();
    static std::string URLEmail();

    CQHHyperLink* GetLinkSite() const { return m_site; }
    CQHHyperLink* GetLinkEmail() const { return m_email; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    CQHHyperLink* m_site = nullptr;
    CQHHyperLink* m_email = nullptr;
};
