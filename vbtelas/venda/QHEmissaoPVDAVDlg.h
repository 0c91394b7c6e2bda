#pragma once
// The PV/DAV dialog (12178): the key of a pre-sale or DAV typed or looked up,
// its customer, seller, date and total shown when the key field is left,
// then the document taken into the coupon or printed, over
// ModeloEmissaoPVDAV. Activities 9, 10 and 18 open it through the screen
// factory with the server database's connections.

#include <wx/font.h>

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloEmissaoPVDAV.h"

class CQHEditChavePVDAV;
class CQHEditCliente;
class CQHEditData;
class CQHEditValor;
class CQHEditVendedor;
class wxButton;

class CQHEmissaoPVDAVDlg : public CQHDialogEx {
public:
    explicit CQHEmissaoPVDAVDlg(wxWindow* pai = nullptr);
    ~CQHEmissaoPVDAVDlg() override;

    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) { m_motor = motor; }
    void SetTipoChave(uint8_t tipos) { m_tipos = tipos; }
    virtual void SetEmissao(bool emissao) { m_emissao = emissao; }

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    CQHEditChavePVDAV* GetEditChave() const { return m_chave; }
    const ModeloEmissaoPVDAV* GetModelo() const { return m_modelo.get(); }
    // Runs the dialog of the activity the engine is running.
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void SaiChave();

    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    uint8_t m_tipos = 1;
    bool m_emissao = true;
    std::unique_ptr<ModeloEmissaoPVDAV> m_modelo;
    CQHEditChavePVDAV* m_chave = nullptr;
    CQHEditCliente* m_cliente = nullptr;
    CQHEditVendedor* m_vendedor = nullptr;
    CQHEditData* m_data = nullptr;
    CQHEditValor* m_valor = nullptr;
    wxButton* m_emitir = nullptr;
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};
