/*
 * Lists the cheques that match a one-day filter, lets the user mark rows and hands the marked ones
 * to the engine for withdrawal. m_marcas runs parallel to m_cheques, one flag per row, and both
 * are rebuilt on each load. Captions and the marked total are derived from those flags, so code
 * that changes a flag has to refresh the captions. Abre registers the window and loads the list; a
 * successful withdrawal loads it again, which also clears the marks.
 */
#include "vbtelas/venda/QHLogicaRetiradaCheques.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
constexpr uint8_t kCupomEmitido = 1;
constexpr uint8_t kNaoRetirados = 2;

}  // namespace

void CQHLogicaRetiradaCheques::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoRetiradaCheques);
    m_motor.SetWndAtual(janela);
    CarregaCheques();
}

// Both ends of the period are the engine's movement date, so the search covers a single day. The
// braces zero the record, so without printer data the printer pointer stays 0.
_REG_QH_FILTRO_CHEQUE_RECEBIDOPS CQHLogicaRetiradaCheques::Filtro() {
    _REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro{};
    CQHAcessoECF* ecf = m_motor.GetAcessoECF();
    if (ecf && ecf->GetDadosEmissorECF())
        filtro.PonteiroEmissorECF = ecf->GetDadosEmissorECF()->GetPonteiroECF();
    filtro.DataMovimentacaoInicial = static_cast<uint32_t>(m_motor.GetDataMovimento());
    filtro.DataMovimentacaoFinal = static_cast<uint32_t>(m_motor.GetDataMovimento());
    filtro.Situacao = kCupomEmitido;
    filtro.Retirado = kNaoRetirados;
    return filtro;
}

void CQHLogicaRetiradaCheques::CarregaCheques() {
    const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro = Filtro();
    m_cheques.RemoveTodos();
    const long r = m_conexoes->BuscaListaChequeRecebido(filtro, &m_cheques);
    if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), 374334,
                         static_cast<int32_t>(m_conexoes->GetUltimoErro()->GetCodigoServidor()),
                         "QHRetiradaChequesDlg", 114, __DATE__);
    }
    // One flag per cheque, in list order; Retirar and GetTextoMarcados index one list by the other
    // without a bounds check, so the sizes must stay equal.
    m_marcas.clear();
    CY total{};
    for (int i = 0; i < m_cheques.GetQuantidade(); ++i) {
        m_marcas.push_back(false);
        total.int64 += m_cheques.GetRef(i).GetVlrRecebido().int64;
    }
    m_textoTotal = FormataValorMilharDecimaisVariaveis(total);
    AplicaLegendas();
}

// An empty list counts as not all marked, which keeps the captions at "Marcar".
bool CQHLogicaRetiradaCheques::TodosMarcados() const {
    if (static_cast<int>(m_marcas.size()) == 0) return false;
    for (int i = 0; i < static_cast<int>(m_marcas.size()); ++i)
        if (!m_marcas[static_cast<size_t>(i)]) return false;
    return true;
}

void CQHLogicaRetiradaCheques::AplicaLegendas() {
    const bool todos = TodosMarcados();
    m_legendaMarcarTodos = todos ? "Desmarcar Todos" : "Marcar Todos";
    m_legendaMarcar = todos ? "Desmarcar" : "Marcar";
}

std::string CQHLogicaRetiradaCheques::GetTextoMarcados() const {
    CY total{};
    for (int i = 0; i < static_cast<int>(m_marcas.size()); ++i)
        if (m_marcas[static_cast<size_t>(i)]) total.int64 += m_cheques.GetRef(i).GetVlrRecebido().int64;
    return FormataValorMilharDecimaisVariaveis(total);
}

// Gives all the chosen rows the same state: one unmarked row among them is enough to mark them
// all, and only a fully marked choice is unmarked. With row 0 marked and row 1 not, the first call
// marks both and the second unmarks both. A lone cheque needs no selection.
void CQHLogicaRetiradaCheques::Marcar(std::vector<long> registros) {
    if (registros.empty() && m_cheques.GetQuantidade() == 1) registros.push_back(0);
    if (registros.empty()) return;
    bool marca = static_cast<int>(m_marcas.size()) == 0;
    // Reads every row before any is written, so a row past the end throws while the flags are
    // still unchanged. Negative rows are skipped.
    for (long r : registros)
        if (r >= 0 && !m_marcas.at(static_cast<size_t>(r))) marca = true;
    for (long r : registros)
        if (r >= 0) m_marcas.at(static_cast<size_t>(r)) = marca;
    AplicaLegendas();
}

void CQHLogicaRetiradaCheques::MarcarTodos() {
    const bool marca = !TodosMarcados();
    for (int i = 0; i < static_cast<int>(m_marcas.size()); ++i) m_marcas[static_cast<size_t>(i)] = marca;
    AplicaLegendas();
}

// Sets the caption from the selected rows alone, by the same rule as Marcar, so the button
// announces what it would do to them.
void CQHLogicaRetiradaCheques::LinhasSelecionadas(const std::vector<long>& registros) {
    if (registros.empty()) return;
    bool algumDesmarcado = static_cast<int>(m_marcas.size()) == 0;
    for (long r : registros)
        if (r >= 0 && !m_marcas.at(static_cast<size_t>(r))) algumDesmarcado = true;
    m_legendaMarcar = algumDesmarcado ? "Marcar" : "Desmarcar";
}

// False covers three cases: nothing marked, the question not answered with Yes, and an engine
// failure, which is the only one that shows an error. The marks survive all three.
bool CQHLogicaRetiradaCheques::Retirar() {
    T_Lista<CQHDadosChequeRecebido> escolhidos;
    for (int i = 0; i < m_cheques.GetQuantidade(); ++i)
        if (m_marcas[static_cast<size_t>(i)]) escolhidos.Adiciona(m_cheques.GetRef(i));
    if (escolhidos.GetQuantidade() == 0) return false;
    // Owner: the main window.
    if (MostraMensagem(nullptr, 297, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    if (!m_motor.EfetuaSangriaCheque(&escolhidos)) {
        MostraErroRegistro(*m_conexoes->GetUltimoErro(), static_cast<wxWindow*>(m_janela));
        return false;
    }
    // Fetches the list anew instead of deleting rows, so the total, flags and captions are all
    // recomputed together.
    CarregaCheques();
    return true;
}

void CQHLogicaRetiradaCheques::Cancela() { m_motor.DesempilhaWndAtual(); }

void CQHLogicaRetiradaCheques::Finaliza() { m_motor.SetProximaAtividade(C::AtividadeNenhuma); }
