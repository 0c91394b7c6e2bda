/*
 * Builds the four pages of the invoice form and ties them to the rules they share. The constructor
 * registers this object and the error display with the rules, creates the pages and then
 * initialises them. After that the rules can refresh billing, receipts and header through the
 * short forwards at the end. Whether a field may be edited is decided by the rules, from the
 * coupon copies in the document.
 */
#include "vbnotas/telas/VbNotasPastas.h"

#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasTabFaturamento.h"
#include "vbnotas/telas/VbNotasTabItem.h"
#include "vbnotas/telas/VbNotasTabPrincipal.h"
#include "vbnotas/telas/VbNotasTabRecebimento.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/RotinasTela.h"

CVbNotasPastas::CVbNotasPastas(CQHTabCtrl* tab, CVbNotasDoc& documento)
    : m_tab(tab), m_documento(documento), m_regras(documento.GetLogica()) {
    m_regras.SetPastas(this);
    m_regras.SetReporta([this](const RecusaNota& r) {
        // Over the page in front; the receipts suggestion over the main window.
        wxWindow* dono =
            r.semDono || !m_tab ? nullptr : m_tab->PegaWndPasta(m_tab->PegaPastaSelecionada());
        TrataMensagemErro(r.tipo, r.resultado, r.servidor, r.numero, r.texto, dono);
    });
    m_principal = new CVbNotasTabPrincipal(tab, *this);
    m_item = new CVbNotasTabItem(tab, *this);
    m_faturamento = new CVbNotasTabFaturamento(tab, *this);
    m_recebimento = new CVbNotasTabRecebimento(tab, *this);
    // Started only once all four exist, so a page can already reach the others through this
    // object.
    m_principal->Inicializa();
    m_item->Inicializa();
    m_faturamento->Inicializa();
    m_recebimento->Inicializa();
}

wxWindow* CVbNotasPastas::Pagina(int indice) const {
    switch (indice) {
        case 0:
            return m_principal;
        case 1:
            return m_item;
        case 2:
            return m_faturamento;
        case 3:
            return m_recebimento;
        default:
            return nullptr;
    }
}

bool CVbNotasPastas::EhNotaEmDigitacao() {
    const CVbNotasDoc::Dados* holder = m_documento.GetDadosClasse();
    // With no holder in the document, an empty coupon is judged instead.
    static const CQHDadosCupom vazio;
    return m_regras.EhNotaEmDigitacao(m_documento.EmpresaAberta(),
                                      holder ? holder->m_atual : vazio);
}

bool CVbNotasPastas::PodeEditarCliente() {
    const CVbNotasDoc::Dados* holder = m_documento.GetDadosClasse();
    static const CQHDadosCupom vazio;
    // Uses the reference copy, so that a customer just entered does not close its own field.
    return m_regras.PodeEditarCliente(m_documento.EmpresaAberta(),
                                      holder ? holder->m_referencia : vazio);
}

void CVbNotasPastas::AtualizaFaturamento() { m_faturamento->AtualizaFaturamento(); }
void CVbNotasPastas::SugereRecebimento() { m_recebimento->SugereRecebimento(); }
void CVbNotasPastas::ConfereCabecalho() { m_principal->ConfereCabecalho(); }
