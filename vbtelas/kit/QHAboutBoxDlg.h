#pragma once
// The About box of every program (dialog 12186): the program's name and
// icon, the product's version and the date of the running executable, and a
// button that opens the support dialog with the same company, user and
// session.

#include <cstdint>
#include <string>

#include "vbtelas/kit/QHDialogEx.h"

class wxStaticBitmap;

inline constexpr uint32_t IDD_SOBRE = 12186;
inline constexpr int IDC_SOBRE_ICONE = 13736;
inline constexpr int IDC_SOBRE_VERSAO = 13728;
inline constexpr int IDC_SOBRE_DIREITOS = 13729;
inline constexpr int IDC_SOBRE_SUPORTE = 13735;

class CQHAboutBoxDlg : public CQHDialogEx {
public:
    // The program's name and the number of its picture in the kit's tables.
    CQHAboutBoxDlg(const std::string& aplicativo, int icone);
    ~CQHAboutBoxDlg() override;

    // The running program's file date, "dd/mm/yyyy" local; empty when unknown.
    static std::string GetDataExecutavel();
    // The same of any file.
    static std::string DataArquivo(const std::string& caminho);
    // "<name> - Versão <version> (<date>)".
    static std::string TextoVersao(const std::string& aplicativo, const std::string& data);
    // "Sobre <product> V<version> - <name>".
    static std::string TituloSobre(const std::string& aplicativo);
    static std::string TextoDireitos();

    void OnBnClickedSuporte();
    // How many support dialogs were opened (for the screen's tests).
    int SuportesAbertos() const { return m_suportes; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    std::string m_aplicativo;
    int m_icone;
    wxStaticBitmap* m_controleIcone = nullptr;
    int m_suportes = 0;
};
