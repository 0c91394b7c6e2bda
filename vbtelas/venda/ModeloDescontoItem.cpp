/*
 * Keeps the state of an item discount dialog and hands the result to the sale engine. Abre
 * registers the window, sets the grid's filters, fills it and proposes a row; the mode methods and
 * setters then change the percentage flag, the value and the item number, which Confirma sends to
 * the engine. A successful Confirma and Cancela both end in Fecha, which takes the window off the
 * engine's stack.
 */
#include "vbtelas/venda/ModeloDescontoItem.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

ModeloDescontoItem::ModeloDescontoItem(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {
    m_grade.SetCupom(motor.GetDadosCupomFiscal());
    m_grade.SetConexoes(motor.GetConexoes());
}

void ModeloDescontoItem::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoSelecaoItem);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    // Both filters must be set before Preenche, which reads them while it builds the rows.
    m_grade.ListarItensComDesconto = false;
    const CQHDadosEmissorECF* emissor = m_motor.GetDadosEmissorECF();
    m_grade.ListarServicos =
        emissor && m_motor.GetTrataDados()->TemPermissaoDescontoServico(emissor->GetPonteiroFilial());
    EntraModoDesconto();
    m_numeroItem = 0;
    m_valor = CY{};
    m_grade.Preenche();
    // On an empty grid SelecionaLinha(0) would throw, so the item number stays 0 and OK stays
    // disabled.
    if (m_grade.GetQuantidadeLinhas() > 0) SelecionaLinha(0);
}

void ModeloDescontoItem::EntraModoDesconto() {
    m_modo = Modo::Desconto;
    m_percentualHabilitado = true;
    CQHDadosMestre mestre;
    const long r = m_motor.GetConexoes()->LeBufferMestre(&mestre);
    if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), 386910,
                         static_cast<int32_t>(m_motor.GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "QHDescontoItemCFDlg", 233, __DATE__);
    }
    // Only the exact value 1 starts with a percentage; any other setting starts with an amount.
    m_percentual = mestre.GetSugerirDescontoPorcentagem() == 1;
    m_valor = CY{};
}

void ModeloDescontoItem::EntraModoValorUnitario() {
    m_modo = Modo::ValorUnitario;
    m_percentual = false;
    m_percentualHabilitado = false;
    m_valor = CY{};
}

void ModeloDescontoItem::AlternaTipoDesconto() {
    if (m_modo != Modo::Desconto || !m_percentualHabilitado) return;
    m_percentual = !m_percentual;
}

const char* ModeloDescontoItem::GetRotuloValor() const {
    return m_modo == Modo::Desconto ? "Desconto:" : "Vlr. Unit:";
}

void ModeloDescontoItem::SelecionaLinha(long linha) { m_numeroItem = m_grade.NumeroItem(linha); }

bool ModeloDescontoItem::Confirma() {
    if (!OkHabilitado()) return false;
    const bool valorUnitario = m_modo == Modo::ValorUnitario;
    // In unit-value mode the percentage flag is already false, so the engine gets 1, 0 and the new
    // price.
    if (!m_motor.EfetuarAcrescimoDescontoItemCupomFiscal(m_numeroItem, valorUnitario ? 1 : 0,
                                                         m_percentual ? 1 : 0, m_valor)) {
        m_motor.GetTela().MostraErro(*m_motor.GetConexoes()->GetUltimoErro(), m_janela);
        return false;
    }
    Fecha();
    return true;
}

void ModeloDescontoItem::Cancela() {
    // Only cancelling sets the next activity here; Confirma leaves it as the engine left it.
    m_motor.SetProximaAtividade(C::AtividadePainelControle);
    Fecha();
}

void ModeloDescontoItem::Fecha() {
    // The flag makes a second close harmless: without it another window's entry could be popped.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
