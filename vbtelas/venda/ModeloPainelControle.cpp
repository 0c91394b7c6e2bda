/*
 * Turns the coupon and branch records into a few facts, the facts into one enabled flag per
 * button, and a chosen button into the engine's next activity. Abre has to run first: until then
 * the flags are false, so Escolhe and Cancela refuse. From then on the stored flags decide, and a
 * later change to the coupon counts only after HabilitarBotoes runs again. Both ways out end in
 * Fecha, which takes the window off the engine's stack.
 */
#include "vbtelas/venda/ModeloPainelControle.h"

#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

const std::array<ModeloPainelControle::Botao, 10>& ModeloPainelControle::Botoes() {
    // A button's index here is also its index in m_habilitado, which HabilitarBotoes fills and
    // Habilitado reads.
    static const std::array<Botao, 10> botoes = {{
        {IDC_BTN_PARAMETROS, " Parâmetros", C::AtividadeParametrosVenda, 15, 7, 7},
        {IDC_BTN_CPF_CNPJ, "CPF / CNPJ", C::AtividadeCpfCnpj, 16, 202, 7},
        {IDC_BTN_CANCELA_CUPOM, "Cancelar CF", C::AtividadeCancelamentoCupom, 17, 7, 46},
        {IDC_BTN_CANCELAR_ITEM, "Cancelar Item", C::AtividadeCancelamentoItem, 39, 202, 46},
        {IDC_BTN_PRE_VENDA, "Emitir Pré-Venda", C::AtividadePreVenda, 18, 7, 85},
        {IDC_BTN_DAV, "Emitir DAV/DAV-OS", C::AtividadeDAV, 19, 202, 85},
        {IDC_BTN_DESCONTO_ITEM, "Desconto Item", C::AtividadeDescontoItem, 20, 7, 124},
        {IDC_BTN_IMPRESSAO_DAV, "Rel. Ger. DAV/DAV-OS", C::AtividadeImpressaoDAV, 21, 202, 124},
        {IDC_BTN_FINALIZA_VENDA, "Finalizar Venda", C::AtividadeFinalizacaoVenda, 22, 7, 163},
        {IDC_BTN_ADMINISTRATIVO, "Administrativo", C::AtividadePainelAdministrativo, 23, 202,
         163},
    }};
    return botoes;
}

// A null filial leaves both permissions false, so the pre-sale and DAV buttons stay disabled.
ModeloPainelControle::Fatos ModeloPainelControle::CalculaFatos(
    const CQHDadosCupom& cupom, const CQHDadosMestreFilial* filial) {
    Fatos f;
    f.aberto = cupom.GetNumeroCOO() != 0 || cupom.GetCupomFiscalAberto() != 0;
    f.comPVDAV = cupom.GetChaveCompostaPVDAV() != 0;
    // Key 99 with conclusion 0 is pending; key 99 with 1 is not, and neither is key 0.
    f.pvdavPendente = f.comPVDAV && cupom.GetEmissaoConcluidaPVDAV() == 0;
    f.recebido = cupom.GetVlrTotalRecebido().int64 > 0;
    if (filial) {
        // Only the value 1 permits; 0 and 2 both count as no.
        f.prevendaPermitida = filial->GetConfiguracaoPAF_EmitePV() == 1;
        f.davPermitido = filial->GetConfiguracaoPAF_EmiteDAV() == 1;
    }
    return f;
}

void ModeloPainelControle::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(C::OperacaoPainelControle);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    HabilitarBotoes();
}

void ModeloPainelControle::HabilitarBotoes() {
    m_fatos = CalculaFatos(*m_motor.GetDadosCupomFiscal(), m_motor.GetDadosMestreFilial());
    const Fatos& f = m_fatos;
    // Items can change only before the first payment, and not at all in a coupon filled from a
    // PV/DAV.
    const bool itens = f.aberto && !f.recebido && !f.comPVDAV;
    const auto& botoes = Botoes();
    for (size_t i = 0; i < botoes.size(); ++i) {
        bool h = false;
        switch (botoes[i].controle) {
            case IDC_BTN_PARAMETROS:
            case IDC_BTN_CANCELA_CUPOM:
                h = true;
                break;
            case IDC_BTN_CPF_CNPJ:
            case IDC_BTN_IMPRESSAO_DAV:
            case IDC_BTN_ADMINISTRATIVO:
                h = !f.aberto;
                break;
            case IDC_BTN_CANCELAR_ITEM:
            case IDC_BTN_DESCONTO_ITEM:
                h = itens;
                break;
            case IDC_BTN_PRE_VENDA:
                h = !f.aberto && f.prevendaPermitida;
                break;
            case IDC_BTN_DAV:
                h = !f.aberto && f.davPermitido;
                break;
            case IDC_BTN_FINALIZA_VENDA:
                // A received payment does not block finishing the sale; only a PV/DAV still
                // pending does.
                h = f.aberto && !f.pvdavPendente;
                break;
            default:
                break;
        }
        m_habilitado[i] = h;
    }
    // An open coupon is not tested here, so Cancel works with or without one.
    m_cancelarHabilitado = !f.recebido && !f.comPVDAV;
}

bool ModeloPainelControle::Habilitado(int controle) const {
    // Cancel has no entry in the button table, so it is answered apart; an id unknown to both
    // gives false.
    if (controle == IDC_CANCELAR) return m_cancelarHabilitado;
    const auto& botoes = Botoes();
    for (size_t i = 0; i < botoes.size(); ++i)
        if (botoes[i].controle == controle) return m_habilitado[i];
    return false;
}

bool ModeloPainelControle::Escolhe(int controle) {
    // Tested before the engine is touched, so a refused button leaves the activity already set
    // there.
    if (!Habilitado(controle)) return false;
    for (const Botao& b : Botoes()) {
        if (b.controle != controle) continue;
        m_motor.SetProximaAtividade(b.atividade);
        Fecha();
        return true;
    }
    return false;
}

bool ModeloPainelControle::Cancela() {
    if (!m_cancelarHabilitado) return false;
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
    return true;
}

void ModeloPainelControle::Fecha() {
    // Pops at most once per Abre; a second pop could remove a window that belongs to another
    // screen.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
