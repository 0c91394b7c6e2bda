// The item row of CFormViewPVDAV: kind, code, price, quantity, discount,
// complement and stock location, and the item buttons; their layout.

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <vector>

#include "davcomum/logica/LinhaItemPVDAV.h"
#include "davcomum/telas/DocumentoPVDAV.h"
#include "davcomum/telas/FormViewPVDAV.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/cadastros/QHEditLocalES.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHTelaDinamica.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"
#include "vbtelas/venda/QHValorDesejadoPVDAV.h"

namespace {

// The item grid's least height in dialog units: its header and two rows.
constexpr int kAlturaMinimaGrade = 40;

// y in a scrolled form's own coordinates (children stand shifted by the
// scroll offset).
int CalculaNaoRolado(wxWindow* f, int y) {
    // Children of a scrolled form report positions shifted by the scroll offset: scrolled down 30
    // pixels, a child at 100 reports 70, and this gives back 100. The cast goes sideways from
    // wxWindow to the scroll helper, so it has to be dynamic; a form that does not scroll fails it
    // and keeps y as given.
    if (auto* rolagem = dynamic_cast<wxScrollHelperBase*>(f))
        return rolagem->CalcUnscrolledPosition(wxPoint(0, y)).y;
    return y;
}

// These four are message numbers for MostraMensagem, not texts; the last one is asked as a yes/no
// question.
constexpr int32_t kSemFilial = 129;
constexpr int32_t kSemCodigo = 123;
constexpr int32_t kSemPreco = 125;
constexpr int32_t kPerguntaTabelaUm = 248;

// CY holds four implied decimals in an integer, so 10000 stands for a quantity of 1.0000.
CY Um() { return CyDe(10000); }

}  // namespace

// Returns the row to its starting values but leaves the product/service choice and the grid
// selection alone. The first test lets it be called before the controls exist; the stock location
// is tested apart because not every program creates it.
void CFormViewPVDAV::LimpaItem() {
    if (!m_codigo) return;
    m_codigo->SetPosicao(0);
    m_tabelaItem->SetPosicao(0);
    if (m_local) m_local->SetPosicao(nullptr);
    m_quantidade->SetDecimais(0);
    m_quantidade->SetValor(Um());
    m_valorUnitario->SetValor(CY{});
    m_desconto->SetValor(CY{});
    // A product's code ticks "%" for its own row only: the next row starts
    // as the settings say.
    m_percentual->SetValue(m_sugerePercentual);
    m_complemento->SetText("");
    AtualizaConsultaProduto();
}

// Every accepted item change ends here. The working record is the source: the grid is refilled
// from it and the totals follow, so the rules must have updated the record before this call. Focus
// returns to the code, ready for the next item.
void CFormViewPVDAV::RefazGrade() {
    CDocumentoPVDAV* d = Documento();
    if (!d) return;
    LimpaItem();
    m_grade->CopiaLista(&d->GetTrabalho());
    m_codigo->SetFocus();
    MostraTotais();
}

void CFormViewPVDAV::OnTipoItem() {
    const uint8_t tipo = m_produto->GetValue() ? 'P' : 'S';
    // Without this test an event for the kind already active would wipe the values in the row.
    // MostraItem sets m_tipoItem together with the radio buttons, so a loaded item is not taken
    // for a change of kind.
    if (tipo == m_tipoItem) return;
    m_tipoItem = tipo;
    m_codigo->SetTipoProdutoServico(tipo);
    // Quantity, price, discount and location belonged to the old kind and start again; the
    // complement and the "%" tick stay as they are.
    m_quantidade->SetDecimais(0);
    m_quantidade->SetValor(Um());
    m_valorUnitario->SetValor(CY{});
    m_desconto->SetValor(CY{});
    if (m_local) m_local->SetPosicao(nullptr);
    if (m_multiplasTabelas) {
        m_tabelaItem->SetTipoProdutoServico(tipo);
        m_tabelaItem->SetPosicao(0);
    }
    AtualizaConsultaProduto();
}

// The caller must have checked the document, since it is used here without a test. Unit 0 means no
// unit: nothing is read and the places passed on are zero.
void CFormViewPVDAV::MostraQuantidadeDecimais(uint32_t unidade) {
    CDocumentoPVDAV* d = Documento();
    int casas = 0;
    if (unidade != 0) {
        CQHDadosUnidadeMedida medida;
        const long r = d->GetConexoes()->LeBufferUnidadeMedida(unidade, &medida);
        if (r < 0)
            Fatal(r, m_programa.unidade.numero, m_programa.unidade.linha, m_programa.fonteItens);
        casas = medida.GetCasasDecimais();
    }
    // The quantity is read before the number of places changes and written back after it, so what
    // the user typed does not depend on how the edit handles the change.
    const CY quantidade = m_quantidade->GetValor();
    m_quantidade->SetDecimais(DecimaisQuantidadePVDAV(unidade, casas));
    m_quantidade->SetValor(quantidade);
}

// Brings the price, suggested discount, quantity decimals and stock location into line with the
// code. Besides the focus event, OnAdicionarItem calls it directly after switching to table 1, so
// it must not count on focus really having moved.
void CFormViewPVDAV::OnKillFocusCodigo() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada || !d->EmpresaAberta()) return;
    CQHDadosProdutoServico produto;
    const uint32_t posicao = m_codigo->GetPosicao(&produto);
    const uint32_t tabelaItem = m_tabelaItem->GetPosicao(nullptr);
    // The same rule picks the table when OnAdicionarItem builds the item, which keeps the price
    // shown and the table recorded in agreement.
    const uint32_t tabela =
        TabelaDoItemPVDAV(m_multiplasTabelas, tabelaItem, m_tipoItem,
                          m_tabProdutos->GetPosicao(nullptr), m_tabServicos->GetPosicao(nullptr));
    // A pre-sale prices with the branch remembered in m_ultimaFilial; the other programs read the
    // branch edit at this moment.
    const uint32_t filial =
        m_programa.tipo == CQHDadosPVDAV::kTipoPV ? m_ultimaFilial : m_filial->GetPosicao(nullptr);
    // A price needs code, branch and table together. With one of them zero the look-up is skipped
    // and the price field is left as it was.
    if (posicao != 0 && filial != 0 && tabela != 0) {
        CQHDadosTabelaPrecoValor valor;
        m_valorUnitario->SetValor(
            d->GetRegras().GetPrecoUnitarioVenda(filial, posicao, tabela, &valor));
        // A product's suggested discount is a percentage, so the tick goes with it and both
        // replace what the row held. A service leaves discount and tick alone.
        if (produto.GetTipoProdutoServico() == 'P') {
            m_desconto->SetValor(produto.GetDescontoSugerido());
            m_percentual->SetValue(true);
        }
    }
    MostraQuantidadeDecimais(posicao != 0 ? produto.GetPonteiroUnidadeMedida() : 0);
    if (m_local) {
        // The location edit is given the branch and product it works within. In programs that have
        // this control, an empty code also clears the rest of the row.
        m_local->SetPonteiroFilial(m_ultimaFilial);
        m_local->SetPonteiroProduto(posicao);
        if (posicao == 0) LimpaItem();
    }
}

void CFormViewPVDAV::FocoItemRecusado(FocoItem foco) {
    switch (foco) {
        case FocoItem::Quantidade:
            m_quantidade->SetFocus();
            break;
        case FocoItem::Desconto:
            m_desconto->SetFocus();
            break;
        case FocoItem::Codigo:
            m_codigo->SetFocus();
            break;
        case FocoItem::Nenhum:
            break;
    }
}

// Builds an item from the row and hands it to the rules, which work on the document's working
// record. A refusal can lead to one retry without the stock check, to one more pass on price table
// 1, or just to focus on the field to correct.
void CFormViewPVDAV::OnAdicionarItem() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada) return;
    // The program's flag picks the test: either the form must not be read-only, or the user must
    // be able to maintain the DAV.
    if (m_programa.somenteLeitura ? SomenteLeitura() : !PodeManterDAV()) return;
    if (!VerificaEmite()) return;
    if (m_filial->GetPosicao(nullptr) == 0) {
        if (m_guardaMensagem) {
            // The message box and SetFocus both move focus and can bring control back here. While
            // the flag is down, such a second entry returns without another message.
            m_guardaMensagem = false;
            MostraMensagem(kSemFilial, MB_ICONWARNING);
            m_filial->SetFocus();
            m_guardaMensagem = true;
        }
        return;
    }
    // Checked before the working record is touched, so a quantity that does not fit leaves the
    // document unchanged.
    if (!QuantidadeCabePVDAV(m_quantidade->GetValor())) {
        m_quantidade->SetFocus();
        return;
    }
    // A confirmed price-table question repeats the insertion once on table 1.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        CQHDadosPVDAV& trabalho = d->GetTrabalho();
        // The header goes into the record on each pass, because the rules read it from there and
        // the second pass must carry the new table. The remembered branch wins; the edit serves
        // only while that is zero.
        trabalho.SetPonteiroFilial(m_ultimaFilial ? m_ultimaFilial : m_filial->GetPosicao(nullptr));
        trabalho.SetPonteiroTabelaPrecoProduto(m_tabProdutos->GetPosicao(nullptr));
        trabalho.SetPonteiroTabelaPrecoServico(m_tabServicos->GetPosicao(nullptr));
        LinhaItemPVDAV linha;
        linha.quantidade = m_quantidade->GetValor();
        linha.valorUnitario = m_valorUnitario->GetValor();
        linha.desconto = m_desconto->GetValor();
        linha.percentual = m_percentual->GetValue();
        linha.produto = m_codigo->GetPosicao(nullptr);
        linha.tipo = m_servico->GetValue() ? 'S' : 'P';
        linha.complemento = m_complemento->GetText();
        linha.tabela = TabelaDoItemPVDAV(m_multiplasTabelas, m_tabelaItem->GetPosicao(nullptr),
                                         linha.tipo, m_tabProdutos->GetPosicao(nullptr),
                                         m_tabServicos->GetPosicao(nullptr));
        // Declared outside the if because linha keeps a pointer to it, and it must live through
        // both calls of MontaItemPVDAV. A hidden or empty location leaves the item without one.
        CQHDadosSaldoLoteEstoque local;
        if (m_local && m_local->IsShown() && m_local->GetPosicao(&local)) linha.local = &local;
        CQHDadosPVDAVItem item = MontaItemPVDAV(linha);
        const bool estoque = m_programa.verificaEstoque;
        if (d->GetRegras().InsereItemPVDAV(&trabalho, &item, estoque, true)) {
            RefazGrade();
            return;
        }
        // The error is read straight after the refusal, before another call on the connection can
        // replace it.
        const RespostaItem r =
            TrataRecusaItem(m_programa, *d->GetConexoes()->GetUltimoErro(), m_programa.insereItem);
        if (r.acao == AcaoItem::SemEstoque) {
            // The item is built afresh from the same row, since the refused call had the first one
            // by pointer and may have changed it. The third argument, false, turns the stock check
            // off. If this is refused too, the method sets the focus and ends.
            CQHDadosPVDAVItem semEstoque = MontaItemPVDAV(linha);
            if (d->GetRegras().InsereItemPVDAV(&trabalho, &semEstoque, false, true)) {
                RefazGrade();
                return;
            }
        }
        FocoItemRecusado(r.foco);
        if (r.acao != AcaoItem::TrocaTabelaUm) return;
        // Both the record and the header edit go to table 1. The edit matters as much as the
        // record: the next pass copies the edits over the record and would otherwise restore the
        // old table.
        TrocaTabelaUm(&trabalho, linha.tipo);
        (linha.tipo == 'P' ? m_tabProdutos : m_tabServicos)->SetPosicao(1);
        // Reloads the unit price from table 1 before the next pass reads the row. If that pass is
        // refused with the same answer, the loop ends instead of asking forever.
        OnKillFocusCodigo();
    }
}

// Changes the selected item's quantity; price, discount and complement in the row are not passed
// on. AlteraItemPVDAV reaches the rules and the header's table edits through the two lambdas, and
// reports in foco where a refusal should put the cursor.
void CFormViewPVDAV::OnAlterarItem() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada || !PodeManterDAV()) return;
    const long posicao = m_grade->GetPosicaoRegistroSelecionado();
    if (posicao < 0) return;
    if (!QuantidadeCabePVDAV(m_quantidade->GetValor())) {
        m_quantidade->SetFocus();
        return;
    }
    CQHTrataDadosPVDAV& regras = d->GetRegras();
    FocoItem foco = FocoItem::Nenhum;
    const bool alterado = AlteraItemPVDAV(
        m_programa,
        [&regras](CQHDadosPVDAV* doc, CQHDadosPVDAVItem* antigo, CQHDadosPVDAVItem* novo) {
            return regras.AlteraItemPVDAV(doc, antigo, novo);
        },
        *d->GetConexoes()->GetUltimoErro(), &d->GetTrabalho(), static_cast<int>(posicao),
        m_quantidade->GetValor(),
        [this](uint8_t tipo) { (tipo == 'P' ? m_tabProdutos : m_tabServicos)->SetPosicao(1); },
        &foco);
    if (alterado) {
        RefazGrade();
        return;
    }
    FocoItemRecusado(foco);
}

void CFormViewPVDAV::OnCancelarItem() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada) return;
    if (m_programa.somenteLeitura ? SomenteLeitura() : !PodeManterDAV()) return;
    const long posicao = m_grade->GetPosicaoRegistroSelecionado();
    CQHDadosPVDAV& trabalho = d->GetTrabalho();
    // The grid row serves as index into the record's items, so it is checked against the record
    // too; no selection comes as a negative number.
    if (posicao < 0 || posicao >= trabalho.GetQuantidadeItem()) return;
    // The rules work on a copy, which is written back only once they accept. The cancelled item
    // keeps its place in the list, unlike in OnRemoverItem.
    CQHDadosPVDAVItem item = trabalho.GetItem(static_cast<int>(posicao));
    if (!d->GetRegras().CancelaItemPVDAV(&trabalho, &item)) return;
    trabalho.SetItem(static_cast<int>(posicao), item);
    RefazGrade();
}

void CFormViewPVDAV::OnRemoverItem() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada || !PodeManterDAV()) return;
    const long posicao = m_grade->GetPosicaoRegistroSelecionado();
    CQHDadosPVDAV& trabalho = d->GetTrabalho();
    if (posicao < 0 || posicao >= trabalho.GetQuantidadeItem()) return;
    CQHDadosPVDAVItem item = trabalho.GetItem(static_cast<int>(posicao));
    // The rules run while the item is still in the list; it is deleted only after they accept, and
    // later items then move down one position. The grid must be refilled at once, as its rows are
    // used as indexes.
    if (!d->GetRegras().RemoveItemPVDAV(&trabalho, &item)) return;
    trabalho.DeletarItem(static_cast<int>(posicao));
    RefazGrade();
}

// Lets the user give the wanted value in a dialog and turns the answer into the row's discount.
// The item itself is not changed until it is added.
void CFormViewPVDAV::OnValorDesejado() {
    CDocumentoPVDAV* d = Documento();
    const CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    if (!d || !programa || !m_inicializada) return;
    if (SomenteLeitura() || !d->EmpresaAberta() || !d->GetPermissoes().descontoItem) return;
    // Outside the pre-sale, permission to maintain the document is required as well as the item
    // discount permission.
    if (m_programa.tipo != CQHDadosPVDAV::kTipoPV && !d->GetPermissoes().manter) return;
    if (m_codigo->GetPosicao(nullptr) == 0) {
        MostraMensagem(kSemCodigo, MB_ICONWARNING);
        return;
    }
    const uint8_t tipo = m_produto->GetValue() ? 'P' : 'S';
    if (m_valorUnitario->GetValor().int64 <= 0) {
        CQHDadosMestre mestre;
        d->GetConexoes()->LeBufferMestre(&mestre);
        const CQHDadosPVDAV& t = d->GetTrabalho();
        const uint32_t tabela =
            tipo == 'P' ? t.GetPonteiroTabelaPrecoProduto() : t.GetPonteiroTabelaPrecoServico();
        // The offer of table 1 is made only when the record has no table for this kind and the
        // settings do not let the user change tables. Otherwise the user is just told the price is
        // missing.
        if (mestre.GetPermiteTrocaTabPreco() != 0 || tabela != 0) {
            MostraMensagem(kSemPreco, MB_ICONWARNING);
            return;
        }
        // "No" is the default button, so pressing Enter by reflex does not change the table.
        if (MostraMensagem(kPerguntaTabelaUm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        TrocaTabelaUm(&d->GetTrabalho(), tipo);
    }
    const CQHZVVelmoAppInfo* info = programa->GetAppInfo();
    CQHValorDesejadoPVDAV dialogo;
    // Prepares the dialog without showing it, so the connections and the unit price as upper limit
    // are in place before InicializaDlg runs it.
    dialogo.InicializaDlgSemDoModal(info->m_empresa, info->m_usuario, info->m_sessao, false);
    dialogo.SetConexoes(d->GetConexoes());
    dialogo.SetValorMaximo(m_valorUnitario->GetValor());
    if (dialogo.InicializaDlg() != IDOK) return;
    // The dialog returns an amount, so "%" must be unticked: a discount of 5.00 would otherwise be
    // read as 5 percent. Leaving without OK keeps the row as it was.
    m_desconto->SetValor(dialogo.GetValorDesconto());
    m_percentual->SetValue(false);
}

void CFormViewPVDAV::MostraItem(CQHDadosPVDAVItem* item) {
    // The pre-sale form has no row editing: selecting a row only selects it.
    if (!item || !m_programa.alteraRemoveItem || !m_inicializada) return;
    const bool produto = item->GetTipoProdutoServico() == 'P';
    m_produto->SetValue(produto);
    m_servico->SetValue(!produto);
    // Kind first, then code: the code edit needs to know whether to look among products or
    // services before it receives the key.
    m_tipoItem = produto ? 'P' : 'S';
    m_codigo->SetTipoProdutoServico(m_tipoItem);
    m_codigo->SetPosicao(item->GetPonteiroProdutoServicoChave());
    CQHDadosProdutoServico registro;
    // Reads back the record behind the key just set, only to learn its unit of measure and so the
    // decimals of the quantity.
    m_codigo->GetPosicao(&registro);
    CDocumentoPVDAV* d = Documento();
    int casas = 0;
    if (d && registro.GetPonteiroUnidadeMedida() != 0) {
        CQHDadosUnidadeMedida medida;
        const long r =
            d->GetConexoes()->LeBufferUnidadeMedida(registro.GetPonteiroUnidadeMedida(), &medida);
        if (r < 0) Fatal(r, 404381, 1158, m_programa.fonteItens);
        casas = medida.GetCasasDecimais();
    }
    m_quantidade->SetDecimais(casas);
    m_quantidade->SetValor(item->GetQuantidade());
    // Price and discount are the item's own stored values, not looked up again, so an item sold at
    // another price shows what was recorded. Discount type 2 is the percentage.
    m_valorUnitario->SetValor(item->GetVlrUnitario());
    m_desconto->SetValor(item->GetDescontoUnitarioDigitado());
    m_percentual->SetValue(item->GetTipoDescontoDigitado() == 2);
    m_complemento->SetText(item->GetComplemento());
    if (m_multiplasTabelas) {
        m_tabelaItem->SetTipoProdutoServico(m_tipoItem);
        m_tabelaItem->SetPosicao(item->GetPonteiroTabelaPreco());
    } else {
        AtualizaConsultaProduto();
    }
}

void CFormViewPVDAV::ReposicionaCampos(bool local) {
    using T = CQHTelaDinamica;
    // Each row becomes the reference of the next, two pixels below it: a
    // look-up's button stands a pixel above and below its edit.
    wxRect referencia = (m_multiplasTabelas ? static_cast<wxWindow*>(m_tabelaItem)
                                            : static_cast<wxWindow*>(m_codigo))
                            ->GetRect();
    auto abaixo = [&referencia](const std::vector<wxWindow*>& campos) {
        // The step is at least 26 pixels: a reference at y 100 and 21 high puts the next row at
        // 126, one 30 high puts it at 132. Only y changes, and absent controls are skipped.
        const int y = referencia.y + std::max(26, referencia.height + 2);
        for (wxWindow* j : campos) {
            if (!j) continue;
            j->Move(j->GetPosition().x, y);
            // GTK reports the move of a window shown while its frame is
            // hidden only at the next allocation, too late for a
            // look-up's button: it follows the edit now.
            wxMoveEvent movido(j->GetPosition(), j->GetId());
            movido.SetEventObject(j);
            j->HandleWindowEvent(movido);
        }
    };
    // Fields move first, then the first of them becomes the reference to which the labels are
    // aligned and from which the next row is measured. That first field must therefore exist, so a
    // true local requires m_local.
    auto linha = [&](std::vector<wxWindow*> campos, std::vector<wxWindow*> rotulos) {
        abaixo(campos);
        referencia = campos.front()->GetRect();
        T::MoveCampos(rotulos, referencia, T::BASE_ALINHADA);
    };
    linha({m_quantidade, m_valorUnitario, m_desconto, m_complemento},
          {m_rotulosQuantidade[0], m_rotulosQuantidade[1], m_rotulosQuantidade[2], m_percentual,
           m_rotuloComplemento});
    if (local) linha({m_local}, {m_linhaLocal[0], m_linhaLocal[1]});
    std::vector<wxWindow*> botoes;
    // Buttons the program lacks are left out, but at least one must remain, because the grid panel
    // is placed under the last of them.
    for (wxWindow* b : m_botoesItem)
        if (b) botoes.push_back(b);
    abaixo(botoes);
    // The grid sits under the item buttons here, so the box stretches to
    // the grid rather than to the buttons.
    T::MoveCampos({m_painelItens}, botoes.back()->GetRect(), T::ABAIXO_DA_BASE);
    // Comes last, since the height is worked out from the panel's new top.
    AjustaAlturaGrade();
}

void CFormViewPVDAV::AjustaAlturaGrade() {
    using T = CQHTelaDinamica;
    wxWindow* f = m_botoesFim[1]->GetParent();
    // A program that shows the item block on a page of its own keeps its
    // save buttons and size where they are.
    if (f != m_caixaItens->GetParent()) {
        T::MoveCampos({m_caixaItens}, m_painelItens->GetRect(), T::ESTICA_ATE_A_BASE);
        return;
    }
    // The grid takes the height the pane leaves under the rows, never less
    // than a few rows: Gravar stays in sight without scrolling the form.
    const wxRect painel = m_painelItens->GetRect();
    // The top is taken without the scroll offset, or a scrolled form would seem to have more room
    // and the grid would grow.
    const int topo = CalculaNaoRolado(f, painel.y);
    // Room kept for the margins and the save button. With a button 25 high this is 45; in a pane
    // 400 high with the grid's top at 200, the grid gets 155. A pane too short gives a small or
    // negative figure and the minimum applies.
    const int resto = 10 + 5 + m_botoesFim[1]->GetSize().y + 5;
    const int altura = std::max(dialogo_venda::Tam(f, 0, kAlturaMinimaGrade).y, f->GetClientSize().y - topo - resto);
    // Uses the panel's reported y, not topo, because children are positioned in scrolled
    // coordinates.
    m_painelItens->SetSize(painel.x, painel.y, painel.width, altura);
    if (m_grade) m_grade->SetSize(m_painelItens->GetClientSize());
    T::MoveCampos({m_caixaItens}, m_painelItens->GetRect(), T::ESTICA_ATE_A_BASE);
    // The order matters: the box has just been stretched to the panel's new bottom, and the
    // buttons hang from the box.
    T::MoveCampos({m_botoesFim[0], m_botoesFim[1], m_botoesFim[2]}, m_caixaItens->GetRect(),
                  T::ABAIXO_DA_BASE);
    T::RedimensionaTela(f, m_botoesFim[1]);
}
