/*
 * Runs the dialog that either turns a stored document into the coupon in progress or prints it, as
 * m_emissao decides. Abre registers the window with the engine, SaiChave keeps the data to
 * display, and Confirma passes the key to the engine. Success and Cancela close through Fecha; a
 * missing key or a failure leaves the window registered for another try.
 */
#include "vbtelas/venda/ModeloEmissaoPVDAV.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

void ModeloEmissaoPVDAV::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(m_emissao ? C::OperacaoEmissaoPVDAV : C::OperacaoImpressaoDAV);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
}

std::string ModeloEmissaoPVDAV::GetTitulo() const {
    // The document type matters only when emitting; printing has a single title.
    if (!m_emissao) return "Relatório Gerencial de DAV/DAV-OS";
    return m_tipos == CQHDadosPVDAV::kTipoPV ? "Emissão de Pré-Venda" : "Emissão de DAV/DAV-OS";
}

std::string ModeloEmissaoPVDAV::GetTextoBotao() const {
    return m_emissao ? "Emitir" : "Imprimir (F9)";
}

uint32_t ModeloEmissaoPVDAV::GetPonteiroFilial() const {
    return m_motor.GetDadosCupomFiscal()->GetPonteiroFilial();
}

bool ModeloEmissaoPVDAV::SaiChave(uint64_t chave, const CQHDadosPVDAV& documento) {
    // Returning before any assignment keeps the previous document on display.
    if (chave == 0) return false;
    m_exibicao.cliente = documento.GetPonteiroCliente();
    m_exibicao.vendedor = documento.GetPonteiroVendedor();
    m_exibicao.data = documento.GetDataGravacao();
    m_exibicao.valor = documento.GetVlrTotalAPagar();
    return true;
}

bool ModeloEmissaoPVDAV::Confirma(uint64_t chave, JanelaTela dialogo) {
    // Stored before any check, so GetChave still gives the key after a refusal.
    m_chave = chave;
    if (chave == 0) {
        MostraMensagem(nullptr, 264, MB_OK | MB_ICONWARNING);
        return false;
    }
    const bool ok = m_emissao ? m_motor.EmitirPVDAVDialogo(m_conexoes, chave)
                              : m_motor.ImprimirDAV(m_conexoes, chave);
    if (!ok) {
        // The error is read from the same connections that were passed to the engine, not from the
        // engine's own.
        MostraErroRegistro(*m_conexoes->GetUltimoErro(), static_cast<wxWindow*>(dialogo));
        return false;
    }
    Fecha();
    return true;
}

void ModeloEmissaoPVDAV::Cancela() {
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
}

void ModeloEmissaoPVDAV::Fecha() {
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
