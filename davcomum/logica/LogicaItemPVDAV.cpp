/*
 * Turns a refusal by the item rules into a message and an instruction for the form, and changes
 * the quantity of a listed item. TrataRecusaItem reads the error record that the rules have
 * filled, shows it and returns the next action with the focus. AlteraItemPVDAV runs the rules on a
 * copy, passes a refusal to TrataRecusaItem and tries again only after a confirmed table switch.
 */
#include "davcomum/logica/LogicaItemPVDAV.h"

#include "framework/QHZVFCException.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"

namespace {

// On a question, this field number separates the price-table question from the stock question.
constexpr uint16_t kCampoTabelaPreco = 11;
constexpr uint8_t kForaDaLista = 2 | 4;  // cancelled or removed

}  // namespace

FocoItem FocoDoCampo(uint16_t campo) {
    switch (campo) {
        case 10:
            return FocoItem::Quantidade;
        case 12:
        case 13:
            return FocoItem::Desconto;
        case 8:
        case 9:
        case 11:
            return FocoItem::Codigo;
        default:
            return FocoItem::Nenhum;
    }
}

RespostaItem TrataRecusaItem(const ProgramaPVDAV& programa, const CQHDadosErro& erro,
                             const FatalPVDAV& fatal) {
    // The focus is set before the kind is looked at, so it is returned even when a question is
    // declined.
    RespostaItem r;
    r.foco = FocoDoCampo(erro.GetCampoErro());
    const auto numero = static_cast<int32_t>(erro.GetCodigoErro());
    switch (erro.GetTipoErro()) {
        case CQHDadosErro::kQuestionamento:
            if (MostraMensagem(numero, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) break;
            if (erro.GetCampoErro() == kCampoTabelaPreco)
                r.acao = AcaoItem::TrocaTabelaUm;
            else if (programa.verificaEstoque)
                r.acao = AcaoItem::SemEstoque;
            break;
        case CQHDadosErro::kErro:
            // ReportaErroFatal does not come back, which is why this case has no break.
            ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), fatal.numero,
                             static_cast<int32_t>(erro.GetCodigoServidor()), programa.fonteItens,
                             fatal.linha, kCompilacaoFramework);
        case CQHDadosErro::kAvisoPersonalizado:
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO, erro.GetMensagemErro());
            break;
        default:
            MostraMensagem(numero, MB_ICONWARNING);
            break;
    }
    return r;
}

void TrocaTabelaUm(CQHDadosPVDAV* documento, uint8_t tipo) {
    if (tipo == 'P')
        documento->SetPonteiroTabelaPrecoProduto(1);
    else
        documento->SetPonteiroTabelaPrecoServico(1);
}

bool AlteraItemPVDAV(const ProgramaPVDAV& programa, const AlteraItemRegras& regras,
                     const CQHDadosErro& erro, CQHDadosPVDAV* documento, int posicao, CY quantidade,
                     const std::function<void(uint8_t tipo)>& trocouTabela, FocoItem* foco) {
    *foco = FocoItem::Nenhum;
    // The range is checked first because the next line already reads the item at that position.
    if (posicao < 0 || posicao >= documento->GetQuantidadeItem()) return false;
    if (documento->GetRefItem(posicao).GetSituacaoItem() & kForaDaLista) return false;
    // Each confirmed question switches a table that is then 1: a second
    // price-table question cannot come from the same table, so this ends.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        CQHDadosPVDAV copia = *documento;
        // antigo refers to the item inside the copy, while novo is a separate value; the rules can
        // compare the two, and novo enters the copy only once accepted.
        CQHDadosPVDAVItem& antigo = copia.GetRefItem(posicao);
        CQHDadosPVDAVItem novo = antigo;
        novo.SetQuantidade(quantidade);
        if (regras(&copia, &antigo, &novo)) {
            copia.SetItem(posicao, novo);
            *documento = copia;
            return true;
        }
        const RespostaItem r = TrataRecusaItem(programa, erro, programa.alteraItem);
        *foco = r.foco;
        if (r.acao != AcaoItem::TrocaTabelaUm) return false;
        const uint8_t tipo = documento->GetRefItem(posicao).GetTipoProdutoServico();
        // Changes the document itself, not the copy: the next attempt copies it with table 1, and
        // the switch remains even if that attempt is refused.
        TrocaTabelaUm(documento, tipo);
        if (trocouTabela) trocouTabela(tipo);
    }
    return false;
}
