#pragma once
// The user/branch notice (dialog 12212): the coupon engine opens it when the
// user has no access to the branch of the connected printer. "Atualizar
// Cadastro" refreshes the users from the server, "Trocar Usuário" changes
// the operator; either ends with IDOK once the user may go on. A thin
// window over ModeloUsuarioFilial.

#include <memory>

#include <wx/font.h>

#include "vbtelas/cadastros/ModeloUsuarioFilial.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHControleEmissaoCupomFiscal;

class CQHUsuarioFilialDlg : public CQHDialogEx {
public:
    explicit CQHUsuarioFilialDlg(wxWindow* pai = nullptr);
    ~CQHUsuarioFilialDlg() override;

    // The engine (borrowed).
    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);
    CQHControleEmissaoCupomFiscal* GetControleEmissaoCupomFiscal() const { return m_motor; }
    // Tests: a stand-in for the engine (borrowed) and the refresh's controller.
    void SetMotor(ModeloUsuarioFilial::Motor* motor) { m_motorExterno = motor; }
    void SetFabricaControle(ModeloUsuarioFilial::FabricaControle fabrica) {
        m_fabrica = std::move(fabrica);
    }

    // Builds the notice over the engine and runs it with the opener's data.
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnClickedBtnAtualizarCadastro();
    void OnClickedBtnTrocarUsuario();
    ModeloUsuarioFilial* Modelo();

    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    ModeloUsuarioFilial::Motor* m_motorExterno = nullptr;
    std::unique_ptr<ModeloUsuarioFilial::Motor> m_motorProprio;
    std::unique_ptr<ModeloUsuarioFilial> m_modelo;
    ModeloUsuarioFilial::FabricaControle m_fabrica;
    wxFont m_fonteTitulo;
};
