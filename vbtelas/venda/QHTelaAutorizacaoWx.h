#pragma once
// CQHTelaAutorizacaoWx: the screen a program without the coupon engine lends
// the save validator. It runs the supervisor's authorisation (dialog 12163)
// on the connection, company, user and session of the rules object it is
// given, read when asked, over the application's main window; boxes go
// through the presenter, errors through the usual error box, and what only
// the till has (waiting message, input block, activity dialogs) is quiet.

#include <string>

#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBaseParaRotinas;

class CQHTelaAutorizacaoWx : public CQHTelaEmissaoCupom {
public:
    // dados is borrowed and must outlive the screen.
    explicit CQHTelaAutorizacaoWx(CQHBaseParaRotinas& dados) : m_dados(dados) {}

    void MostraMensagem(const std::string&, JanelaTela) override {}
    void EscondeMensagem() override {}
    void BloqueiaEntrada(bool) override {}
    void PreApresentacao(bool) override {}
    void TrazParaFrente(JanelaTela) override {}
    void MostraErro(const CQHDadosErro& erro, JanelaTela dono) override;
    int MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela dono) override;
    Autorizacao SolicitaAutorizacao() override;
    RespostaBalanca MensagemBalanca(CQHControleEmissaoCupomFiscal&, const std::string&) override {
        return {};
    }
    bool AbreDialogo(Dialogo, CQHControleEmissaoCupomFiscal&) override { return false; }
    void AvisaFalhaArquivoRecuperacao(const std::string&) override {}

private:
    CQHBaseParaRotinas& m_dados;
};
