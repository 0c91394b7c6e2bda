/*
 * Turns a button press on the administrative panel into a call on the sale engine. Abre puts the
 * panel's window on the engine's stack, Escolhe runs the operation and shows its error, and Fecha
 * or Cancela takes the window off again and sets the engine's next activity. m_aberto records
 * whether the window is still on the stack, so it is removed once however often the panel is
 * closed.
 */
#include "vbtelas/venda/ModeloPainelAdministrativo.h"

#include <cstdio>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
using M = ModeloPainelAdministrativo;
}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. The buttons
// fill two columns, at x 7 and 202, in rows 39 units apart.
const std::array<M::Botao, 9>& M::Botoes() {
    static const std::array<Botao, 9> botoes = {{
        {IDC_BTN_ABERTURA, "Abertura do Dia", 24, 7, 7},
        {IDC_BTN_FECHAMENTO, "Fechamento do Dia", 25, 202, 7},
        {IDC_BTN_SUPRIMENTO, "Suprimento", 26, 7, 46},
        {IDC_BTN_SANGRIA, "Sangria", 27, 202, 46},
        {IDC_BTN_RETIRADA_CHEQUE, "Retirada Cheque", 28, 7, 85},
        {IDC_BTN_TEF, "TEF - Administrativo", 29, 202, 85},
        {IDC_BTN_IMPRESSORA, "Inf. Impressora", 30, 7, 124},
        {IDC_BTN_GAVETA, "Abrir Gaveta", 31, 202, 124},
        {IDC_BTN_TROCA_OPERADOR, "Troca de Operador", 32, 7, 163},
    }};
    return botoes;
}

void M::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(C::OperacaoPainelAdministrativo);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
}

void M::MostraUltimoErro() {
    MostraErroRegistro(*m_motor.GetConexoes()->GetUltimoErro(),
                       static_cast<wxWindow*>(m_motor.GetWndAtual()));
}

// True means that the screen is not registered and the user has been told, so the caller has just
// to leave.
bool M::Indisponivel(uint32_t tela) {
    if (CFabricaTelas::Existe(tela)) return false;
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Esta tela não está disponível nesta versão.",
                        static_cast<wxWindow*>(m_motor.GetWndAtual()));
    return true;
}

void M::FechamentoDoDia() {
    // The date is one number, year first: 20240315 gives 15, then 03, then 2024, shown as
    // 15/03/2024. Without a printer object it stays 0 and the question shows 00/00/0000.
    unsigned long data = 0;
    CQHAcessoECF* ecf = m_motor.GetAcessoECF();
    if (ecf) ecf->GetDataReferenteReducaoZ(data);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02lu/%02lu/%04lu", data % 100, data / 100 % 100,
                  data / 10000 % 10000);
    // No is the preselected button. Any answer but Yes ends here without an error, and Escolhe
    // closes the panel all the same.
    if (m_motor.MostraMensagemComValor(287, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, texto) !=
        IDYES)
        return;
    // The error is shown here because Escolhe gets no result back from this method.
    if (!m_motor.ExecutaFechamentoDoDia()) MostraUltimoErro();
}

bool M::Escolhe(int controle) {
    // Clears the next activity before the engine starts the operation; Fecha clears it once more
    // afterwards.
    auto anula = [this] { m_motor.SetProximaAtividade(C::AtividadeNenhuma); };
    bool ok = true;
    switch (controle) {
        case IDC_BTN_ABERTURA:
            ok = m_motor.ExecutaAberturaDoDia();
            break;
        case IDC_BTN_FECHAMENTO:
            FechamentoDoDia();
            break;
        case IDC_BTN_SUPRIMENTO:
            anula();
            ok = m_motor.AcionaSuprimento();
            break;
        case IDC_BTN_SANGRIA:
            anula();
            ok = m_motor.AcionaSangriaDinheiro();
            break;
        case IDC_BTN_RETIRADA_CHEQUE:
            anula();
            ok = m_motor.AcionaSangriaCheque();
            break;
        case IDC_BTN_TEF:
            // Without the card-manager choice screen registered the cashier
            // is told so and stays on the panel.
            if (Indisponivel(kTelaFuncaoAdmTef)) return false;
            ok = m_motor.EfetuaTransacaoAdministrativa();
            break;
        case IDC_BTN_IMPRESSORA:
            if (Indisponivel(kTelaInformacoesImpressora)) return false;
            anula();
            ok = m_motor.AcionaInformacoesImpressora();
            break;
        case IDC_BTN_GAVETA:
            ok = m_motor.AbrirGaveta(true);
            break;
        case IDC_BTN_TROCA_OPERADOR:
            // The one operation whose failure keeps the panel open: it returns before Fecha, with
            // the window still on the stack.
            if (!m_motor.EfetuaTrocaOperador()) {
                MostraUltimoErro();
                return false;
            }
            break;
        default:
            return false;
    }
    // The error box uses the engine's current window as its parent, so it must come before Fecha
    // takes that window off the stack.
    if (!ok) MostraUltimoErro();
    Fecha();
    return true;
}

void M::Fecha() {
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    // Escolhe has already closed the panel when it returns true. A second call then sets the
    // activity again but must not remove the window of whoever is below.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}

void M::Cancela() {
    // Set even when the panel is already closed, so a Cancela after Fecha still leads to the
    // control panel.
    m_motor.SetProximaAtividade(C::AtividadePainelControle);
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
