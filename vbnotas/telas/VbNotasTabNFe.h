#pragma once
// CVbNotasTabNFe: the fifth page ("NF-e") of the invoice form. It shows the
// NF-e the ERP issued for the shown coupon (number, access key, protocol,
// emission mode, status messages), read again on every show and on
// "Atualizar", and "DANFE..." opens the invoice's DANFE as a PDF with the
// program the desktop associates with it. It changes nothing.

#include <cstdint>
#include <string>

#include "framework/QHZVFCTabDialog.h"
#include "vbnotas/logica/LogicaTabNFe.h"

class CQHEdit;
class CQHNTFGridMensagemNFe;
class wxUpdateUIEvent;

class CVbNotasTabNFe : public CQHZVFCTabDialog {
public:
    static constexpr uint32_t IDD = 107;

    explicit CVbNotasTabNFe(CQHTabCtrl* tab);
    ~CVbNotasTabNFe() override;

    void MostraRegistro(CQHZVFCDados* dados) override;
    void ColetaRegistro(CQHZVFCDados* /*dados*/) override {}
    void LimpaCampos() override;
    void InicializaComandos() override;
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    void OnAtualizar();
    void OnDANFE();

    static std::string GetTextoStatusNFe(uint16_t status) {
        return CLogicaTabNFe::GetTextoStatusNFe(status);
    }
    static std::string GetTextoTipoEmissaoNFe(uint8_t tipo) {
        return CLogicaTabNFe::GetTextoTipoEmissaoNFe(tipo);
    }
    static std::string TrocaExtensaoPDF(const std::string& caminho) {
        return CLogicaTabNFe::TrocaExtensaoPDF(caminho);
    }
    // Opens the file with the desktop's program: 1, or the error shown.
    static int AbreArquivoDANFE(const std::string& caminho);

    const CLogicaTabNFe& GetLogica() const { return m_logica; }
    CQHNTFGridMensagemNFe* GetGrade() const { return m_grade; }

protected:
    void CriaControles() override;

private:
    void OnAtualiza(wxUpdateUIEvent& evento);

    CQHEdit* m_numero = nullptr;
    CQHEdit* m_chave = nullptr;
    CQHEdit* m_protocolo = nullptr;
    CQHEdit* m_tipoEmissao = nullptr;
    CLogicaTabNFe m_logica;
    CQHNTFGridMensagemNFe* m_grade = nullptr;
};
