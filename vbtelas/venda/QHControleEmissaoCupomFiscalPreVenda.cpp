// Pre-sales and DAVs at the till: a document reserved on the server becomes
// the coupon in progress (each item registered on the printer as it comes
// in), a DAV is printed as a management report, an interrupted import gives
// its reservation back, and the pre-sales still pending at the day's opening
// or closing are issued and cancelled.
#include <cstdio>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbtelas/kit/FormatacaoTelas.h"
#include "vbtelas/kit/QHInformacoesSistema.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

constexpr uint8_t kTipoPreVenda = 1;
constexpr uint8_t kTipoDAV = 2;
constexpr uint8_t kTipoDAVOS = 4;
// A bit of the document's state, tested with a mask: state 9 contains it, state 8 does not.
constexpr uint8_t kSituacaoPendente = 1;
// The state bit that the reservation sets; giving a reservation back means writing 0 to it through
// AlteraSituacaoPVDAV.
constexpr uint8_t kSituacaoEmCupom = 8;
// A bit of the item's state, so it is tested with a mask and may stand beside others.
constexpr uint8_t kItemCancelado = 4;
// Read with the reservation (the server marks it taken into a coupon).
constexpr uint16_t kLeituraReserva = 0x400;
// Every part but the message, the item complements and the instalments.
constexpr uint16_t kLeituraImpressao = 0xFFCD;

// The engine's own calls leave their error in GetConexoes(), while the caller looks in the buffer
// it passed. The two may be the same object, and then there is nothing to copy.
void CopiaErro(CQHBufferDados* de, CQHBufferDados* para) {
    if (de != para) *para->GetUltimoErro() = *de->GetUltimoErro();
}

}  // namespace

// Fills the coupon from a reserved document and registers its items one by one. On false the
// reason is in the caller's buffer, and items may already be on the printer; ImportaPVDAV then
// calls DesfazImportacao to undo them. In automatic mode a refused item does not end the import
// once a coupon exists.
bool CQHControleEmissaoCupomFiscal::EmitePVDAV(CQHBufferDados* conexoes, CQHDadosPVDAV& pvdav,
                                               bool automatico) {
    CQHDadosCupom& cupom = DadosCupomFiscal;
    cupom.SetPonteiroCliente(pvdav.GetPonteiroCliente());
    cupom.SetPonteiroVendedor(pvdav.GetPonteiroVendedor());
    cupom.SetPonteiroTabelaPrecoProduto(pvdav.GetPonteiroTabelaPrecoProduto());
    cupom.SetPonteiroTabelaPrecoServico(pvdav.GetPonteiroTabelaPrecoServico());
    cupom.SetChaveCompostaPVDAV(pvdav.GetChaveCompostaPVDAV());
    cupom.SetNumeroSequencialPVDAV(pvdav.GetNumeroSequencial());
    cupom.SetDescontoEspecialDigitado(pvdav.GetDescontoEspecialDigitado());
    cupom.SetVlrDescontoEspecial(pvdav.GetVlrDescontoEspecial());
    cupom.SetTipoDescontoDigitado(pvdav.GetTipoDescontoDigitado());
    cupom.SetDescontoAutorizado(pvdav.GetDescontoAutorizado());

    // A type outside these three leaves the coupon's origin as it was.
    switch (pvdav.GetTipoPVDAV()) {
        case kTipoPreVenda:
            cupom.SetTipoOrigem(CQHDadosCupom::kOrigemPV);
            break;
        case kTipoDAV:
            cupom.SetTipoOrigem(CQHDadosCupom::kOrigemDAV);
            break;
        case kTipoDAVOS:
            cupom.SetTipoOrigem(CQHDadosCupom::kOrigemDAVOS);
            if (pvdav.GetQuantidadeInfoOS() > 0) {
                const CQHDadosPVDAVInfoOS& os = pvdav.GetRefInfoOS(0);
                // A vehicle is told by its Renavam, anything else by serial.
                cupom.SetInfoEquipamento(os.GetTipoItemConserto() == 4
                                             ? "Renavam : " + os.GetRenavam()
                                             : "Nro. Serial : " + os.GetNumeroSerie());
            }
            break;
        default:
            break;
    }

    // Runs before the first item is registered, so giving up here leaves nothing to cancel on the
    // printer. Answering yes to 394 opens the CPF/CNPJ panel and the document is checked again, as
    // often as needed; another answer ends the import.
    while (!TrataDados.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&pvdav, automatico)) {
        if (Pergunta(394) != IDYES) {
            CopiaErro(GetConexoes(), conexoes);
            return false;
        }
        ProximaAtividade = AtividadeNenhuma;
        AcionaPainelControleCpfCnpj();
    }

    for (int i = 0; i < pvdav.GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& origem = pvdav.GetRefItem(i);
        std::vector<CQHDadosCupomItem> itens;
        // An item with a composition is sold as its components, one coupon item for each, and does
        // not appear itself.
        if (origem.GetQuantidadeComposicao() > 0) {
            for (int c = 0; c < origem.GetQuantidadeComposicao(); ++c) {
                const CQHDadosPVDAVItemComposicao& linha = origem.GetRefComposicao(c);
                CQHDadosProdutoServico produto;
                if (conexoes->LeProdutoServico(linha.GetPonteiroProdutoServicoChave(), &produto,
                                               1) < 0) {
                    // Product and unit are read through the caller's buffer, so the warning is set
                    // there directly and needs no CopiaErro.
                    conexoes->GetUltimoErro()->SetAviso(206, 0);
                    return false;
                }
                CQHDadosUnidadeMedida unidade;
                // The unit is read for its number of decimal places, which limits the quantity
                // computed below.
                if (conexoes->LeUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) {
                    conexoes->GetUltimoErro()->SetAviso(220, 0);
                    return false;
                }
                CY produtoQtd{};
                // The component's quantity is per unit of the parent item. CY counts in
                // ten-thousandths, and VarCyMul keeps that scale: 2 items with 1.5 of a component
                // give 3, held as 30000. The result is then cut, not rounded, to the decimals the
                // unit allows.
                VarCyMul(origem.GetQuantidade(), linha.GetQuantidade(), &produtoQtd);
                CQHCurrencyEx quantidade(produtoQtd, 4, ARREDONDAMENTO_TRUNCA);
                quantidade.SetTipoDecimais(static_cast<int16_t>(unidade.GetCasasDecimais()));
                CQHDadosCupomItem item;
                item.SetQuantidade(quantidade.m_valor);
                item.SetVlrUnitario(linha.GetVlrUnitario());
                item.SetVlrUnitarioIPI(linha.GetVlrUnitarioIPI());
                item.SetPonteiroProdutoServicoChave(linha.GetPonteiroProdutoServicoChave());
                item.SetTipoProdutoServico(linha.GetTipoProdutoServico());
                item.SetDescontoUnitarioDigitado(linha.GetVlrDescontoUnitario());
                // A component's discount comes as an amount per unit, so the type is fixed at 1;
                // an item without composition keeps the type entered in the document.
                item.SetTipoDescontoDigitado(1);
                // Components have no complement of their own here; each repeats the parent item's.
                item.SetComplemento(origem.GetComplemento());
                itens.push_back(item);
            }
        } else {
            CQHDadosCupomItem item;
            item.SetQuantidade(origem.GetQuantidade());
            item.SetVlrUnitario(origem.GetVlrUnitario());
            item.SetVlrUnitarioIPI(origem.GetVlrUnitarioIPI());
            item.SetDescontoUnitarioDigitado(origem.GetDescontoUnitarioDigitado());
            item.SetPonteiroProdutoServicoChave(origem.GetPonteiroProdutoServicoChave());
            item.SetTipoDescontoDigitado(origem.GetTipoDescontoDigitado());
            item.SetTipoProdutoServico(origem.GetTipoProdutoServico());
            item.SetComplemento(origem.GetComplemento());
            // The first lot is the one carried over to the coupon item.
            if (origem.GetQuantidadeLote() > 0) {
                const CQHDadosPVDAVItemLote& l = origem.GetRefLote(0);
                CQHDadosCupomItemLote lote;
                lote.SetPonteiroLocalArmazenagem(l.GetPonteiroLocalArmazenagem());
                lote.SetPonteiroLoteES(l.GetPonteiroLoteES());
                lote.SetPonteiroVolumeES(l.GetPonteiroVolumeES());
                lote.SetPonteiroForLote(l.GetPonteiroForLote());
                lote.SetTipoProducao(l.GetTipoProducao());
                lote.SetPIUnitario(l.GetPIUnitario());
                lote.SetPonteiroVelmoControleFCI(l.GetPonteiroVelmoControleFCI());
                lote.SetConteudoImportado(l.GetConteudoImportado());
                item.AdicionaLote(lote);
            }
            itens.push_back(item);
        }

        for (CQHDadosCupomItem& item : itens) {
            // VenderItem registers the item on the printer at once. An item cancelled in the
            // document is registered all the same and then cancelled, so the coupon shows both
            // steps; if that cancellation fails, the import stops.
            if (VenderItem(&item, automatico)) {
                // The item just registered: the coupon's last.
                if ((origem.GetSituacaoItem() & kItemCancelado) != 0 &&
                    !CancelarItemCupomFiscal(
                        cupom.GetRefItem(cupom.GetQuantidadeItem() - 1).GetNumeroItem())) {
                    CopiaErro(GetConexoes(), conexoes);
                    return false;
                }
                continue;
            }
            // With neither a COO nor an open coupon, the sale could not even start, so automatic
            // mode stops here too instead of trying the remaining items.
            if (cupom.GetNumeroCOO() == 0 && !cupom.GetCupomFiscalAberto()) {
                CopiaErro(GetConexoes(), conexoes);
                return false;
            }
            // With an operator at the till, one refused item ends the import.
            if (!automatico) {
                CopiaErro(GetConexoes(), conexoes);
                return false;
            }
            // In automatic mode the refusal is shown as 417, the item is left out and the loop
            // goes on to the next.
            ApresentarMensagemUsuario(417ul, 2, true);
        }
    }
    // Marks the import as complete. The flag has to be set before GravarXML, or the recovery file
    // would still describe an import that was cut short.
    cupom.SetEmissaoConcluidaPVDAV(1);
    GravarXML();
    return true;
}

// Undoes an import that failed halfway. Returns 1 when a coupon existed and was cancelled, -1 when
// that cancellation failed, and 0 when there was no coupon and just the reservation was given
// back. ImportaPVDAV turns the result into true for 1 alone.
int CQHControleEmissaoCupomFiscal::DesfazImportacao(CQHBufferDados* conexoes, uint64_t chave) {
    // Any one of the three signs is enough: the printer may hold a coupon that memory does not
    // show yet, or memory may hold one while the printer cannot be asked.
    const bool aberto = (AcessoECF && AcessoECF->ExisteCupomFiscalAberto()) ||
                        DadosCupomFiscal.GetNumeroCOO() != 0 ||
                        DadosCupomFiscal.GetCupomFiscalAberto();
    if (aberto) {
        // The cancellation also gives the reservation back.
        if (CancelarCupomFiscal()) return 1;
        CopiaErro(GetConexoes(), conexoes);
        return -1;
    }
    // Nothing was printed: the reservation goes back, the reason stays.
    OperacaoExecutada = OperacaoReservaPVDAVConcluida;
    // Taken as a copy, because the server call below uses the same buffer and may replace the
    // error that explains why the import failed.
    const CQHDadosErro erro = *conexoes->GetUltimoErro();
    conexoes->AlteraSituacaoPVDAV(chave, kSituacaoEmCupom, 0);
    *conexoes->GetUltimoErro() = erro;
    DadosCupomFiscal.Limpar();
    RemoveXML();
    return 0;
}

// The common path of the three public imports: record the intention, reserve the document on the
// server, check its state, emit it and prepare the payment. A coupon already in progress is
// refused with 265 before anything changes, since the document's data would overwrite it.
bool CQHControleEmissaoCupomFiscal::ImportaPVDAV(CQHBufferDados* conexoes, uint64_t chave,
                                                 bool automatico, ModoImportacao modo) {
    conexoes->GetUltimoErro()->Limpar();
    CQHDadosCupom& cupom = DadosCupomFiscal;
    if (cupom.GetNumeroCOO() != 0 || cupom.GetCupomFiscalAberto()) {
        conexoes->GetUltimoErro()->SetAviso(265, 0);
        return false;
    }
    // The step and the key go to the file before the server is asked. If the till stops right
    // after the reservation, the file still tells which document to give back.
    OperacaoExecutada = OperacaoReservaPVDAV;
    cupom.SetChaveCompostaPVDAV(chave);
    GravarXML();

    // A refusal leaves neither the key in the coupon nor the step in the
    // recovery file, and gives back a reservation this call made.
    auto abandona = [&](bool reservado, uint32_t aviso) {
        if (reservado) {
            OperacaoExecutada = OperacaoReservaPVDAVConcluida;
            conexoes->AlteraSituacaoPVDAV(chave, kSituacaoEmCupom, 0);
        } else {
            OperacaoExecutada = OperacaoNenhuma;
        }
        // The key has to leave the coupon as well as the file, or a later GravarXML would write it
        // out again.
        cupom.SetChaveCompostaPVDAV(0);
        RemoveXML();
        // Comes after the server call, so that its outcome does not remain as the last error. A
        // warning of 0 leaves the error empty.
        conexoes->GetUltimoErro()->Limpar();
        if (aviso != 0) conexoes->GetUltimoErro()->SetAviso(aviso, 0);
    };

    T_Lista<CQHDadosPVDAV> lista;
    // This read also makes the reservation, so every exit below has to decide whether to give it
    // back.
    const long lido = conexoes->LePonteirosPVDAV(1, &chave, &lista, kLeituraReserva);
    if (lido < 0) {
        abandona(false, 266);
        return false;
    }
    // An empty list means that no document was reserved, hence false for the reservation and the
    // same 266 as a failed read.
    if (lista.GetQuantidade() == 0) {
        abandona(false, 266);
        return false;
    }
    CQHDadosPVDAV documento = lista.GetRef(0);
    if (modo != ModoImportacao::DAV && documento.GetTipoPVDAV() == kTipoPreVenda &&
        (documento.GetSituacao() & kSituacaoPendente) == 0) {
        // In an automatic pre-sale run, a document no longer pending is not an error: its
        // reservation goes back and true lets the caller carry on. Otherwise the user gets 262.
        if (automatico && modo == ModoImportacao::PreVenda) {
            abandona(true, 0);
            return true;
        }
        abandona(true, 262);
        return false;
    }

    const bool porPreVenda = modo == ModoImportacao::PreVenda;
    // The automatic flag counts for pre-sales alone; the other two modes behave as with an
    // operator present.
    if (EmitePVDAV(conexoes, documento, porPreVenda && automatico)) {
        // An automatic pre-sale ends with its items registered: no payment condition is applied
        // and no next activity is chosen.
        if (porPreVenda && automatico) return true;
        // From here on a failure returns false without undoing the import, so the items stay
        // registered in the coupon.
        if (!TrataDados.AlterarCondicaoPagamentoPVDAV(&cupom, &documento)) {
            CopiaErro(GetConexoes(), conexoes);
            return false;
        }
        // Asked just for documents saved before today, and not in DAV mode. No is the default
        // button; yes applies the payment condition stored in the document. The tests run from
        // left to right, so the question appears after the first two hold.
        if (modo != ModoImportacao::DAV && documento.GetDataGravacao() < GetDataAtualComoNumero() &&
            MostraMensagemComValor(602, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                                   GetNomeOrigemDocumento(cupom.GetTipoOrigem())) == IDYES &&
            !TrataDados.AlterarCondicaoPagamento(&cupom, documento.GetPonteiroCondicaoPagto())) {
            CopiaErro(GetConexoes(), conexoes);
            return false;
        }
        ProximaAtividade = AtividadeFinalizacaoVenda;
        return true;
    }
    return DesfazImportacao(conexoes, chave) > 0;
}

// A pre-sale that is no longer pending is refused here with 262, as this mode has no automatic
// run.
bool CQHControleEmissaoCupomFiscal::EmitirPVDAVDialogo(CQHBufferDados* conexoes, uint64_t chave) {
    return ImportaPVDAV(conexoes, chave, false, ModoImportacao::Dialogo);
}

bool CQHControleEmissaoCupomFiscal::VenderPreVenda(CQHBufferDados* conexoes, uint64_t chave,
                                                   bool automatico) {
    return ImportaPVDAV(conexoes, chave, automatico, ModoImportacao::PreVenda);
}

// DAV mode skips both the pending check and the question about older documents.
bool CQHControleEmissaoCupomFiscal::VenderDAV(CQHBufferDados* conexoes, uint64_t chave) {
    return ImportaPVDAV(conexoes, chave, false, ModoImportacao::DAV);
}

// Prints the document as a management report without touching the coupon, then relates it on the
// server to the COO the printer gave the report. The lines are complete before printing starts, so
// a failure up to that point leaves no paper.
bool CQHControleEmissaoCupomFiscal::ImprimirDAV(CQHBufferDados* conexoes, uint64_t chave) {
    conexoes->GetUltimoErro()->Limpar();
    if (DadosCupomFiscal.GetNumeroCOO() != 0 || DadosCupomFiscal.GetCupomFiscalAberto()) {
        conexoes->GetUltimoErro()->SetAviso(371, 0);
        return false;
    }
    // The printer's reason goes to the caller as a warning.
    auto erroImpressora = [&] {
        // Carries over the code alone, as a warning, from the engine's buffer to the caller's.
        conexoes->GetUltimoErro()->SetAviso(GetConexoes()->GetUltimoErro()->GetCodigoErro(), 0);
        return false;
    };
    if (!AcessoECF) return erroImpressora();
    // Warning 46 when the day still has to be opened.
    if (!AcessoECF->AplicarConsistenciaAberturaDia(false)) {
        if (conexoes != GetConexoes()) CopiaErro(GetConexoes(), conexoes);
        return false;
    }

    T_Lista<CQHDadosPVDAV> lista;
    if (conexoes->LePonteirosPVDAV(1, &chave, &lista, kLeituraImpressao) < 0 ||
        lista.GetQuantidade() == 0) {
        // A failed read and an empty list both end as 266, whatever the read itself left in the
        // buffer.
        conexoes->GetUltimoErro()->Limpar();
        conexoes->GetUltimoErro()->SetAviso(266, 0);
        return false;
    }
    const CQHDadosPVDAV& documento = lista.GetRef(0);
    const bool ehOS = documento.GetTipoPVDAV() == kTipoDAVOS;

    CQHDadosCupomNaoFiscal relatorio;
    relatorio.SetNumeroSequencial(documento.GetNumeroSequencial());
    relatorio.SetVlrTotalAPagar(documento.GetVlrTotalAPagar());
    CQHDadosCliente cliente;
    conexoes->LeBufferCliente(documento.GetPonteiroCliente(), &cliente);
    relatorio.SetNomeCliente(cliente.GetNome());
    relatorio.SetCPFCNPJCliente(cliente.GetCnpjCpf());
    auto adiciona = [&](uint32_t produtoChave, CY quantidade, CY valorFinal, uint8_t situacao) {
        CQHDadosProdutoServico produto;
        // A product that cannot be read stops the whole report rather than leaving a line out; the
        // buffer keeps whatever error the read set.
        if (conexoes->LeBufferProdutoServico(produtoChave, &produto, 1) < 0) return false;
        CQHDadosCupomNaoFiscalItem item;
        item.SetNome(produto.GetNomeProdutoServico());
        item.SetQuantidade(quantidade);
        item.SetValorFinal(valorFinal);
        item.SetSituacaoItem(situacao);
        relatorio.AdicionaCupomNaoFiscalItem(item);
        return true;
    };
    for (int i = 0; i < documento.GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& item = documento.GetRefItem(i);
        if (item.GetQuantidadeComposicao() == 0) {
            if (!adiciona(item.GetPonteiroProdutoServicoChave(), item.GetQuantidade(),
                          item.GetVlrFinalItem(), item.GetSituacaoItem())) {
                return false;
            }
            continue;
        }
        for (int c = 0; c < item.GetQuantidadeComposicao(); ++c) {
            const CQHDadosPVDAVItemComposicao& linha = item.GetRefComposicao(c);
            // Components replace their item on the report and take its state, so a cancelled item
            // marks all its lines.
            if (!adiciona(linha.GetPonteiroProdutoServicoChave(), linha.GetQuantidade(),
                          linha.GetVlrFinalItem(), item.GetSituacaoItem())) {
                return false;
            }
        }
    }
    relatorio.SetTitulo(documento.GetTitulo());
    CY descontos{};
    // Adds the CY values as whole ten-thousandths, which is exact: 1.50 + 0.25 + 0 is 15000 + 2500
    // + 0 = 17500, or 1.75.
    descontos.int64 = documento.GetVlrDescontoEspecial().int64 +
                      documento.GetVlrDescontoCondicaoPgto().int64 +
                      documento.GetVlrTotalDescontoItens().int64;
    relatorio.SetVlrDescontos(descontos);
    if (ehOS) {
        relatorio.SetEhDAVOS(true);
        if (documento.GetQuantidadeInfoOS() > 0) relatorio.SetInfoOS(documento.GetRefInfoOS(0));
    }

    // Owns the generator when none was supplied and keeps it alive until the method returns; one
    // supplied through m_relatorioDAV is used but not owned.
    std::unique_ptr<CQHRelatorioDAV> proprio;
    CQHRelatorioDAV* gerador = m_relatorioDAV;
    if (!gerador) {
        proprio = CQHRelatorioDAV::Cria();
        gerador = proprio.get();
    }
    std::vector<std::string> linhas;
    // The order of the tests matters: the generator may be null, and it has to be initialised
    // before it fills the lines.
    if (!gerador ||
        gerador->Inicializa(conexoes, GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0 ||
        !gerador->GerarRelatorio(relatorio, linhas)) {
        return false;
    }
    const auto tipo = ehOS ? CQHInformacoesSistema::RelatorioDAVOS
                           : CQHInformacoesSistema::RelatorioDAV;
    if (!AcessoECF->ImprimirRelatorioGerencial(linhas, ehOS ? 35 : 28, tipo)) {
        return erroImpressora();
    }
    unsigned long coo = 0;
    // Read right after the report so that the number is the report's own; another operation in
    // between would change it.
    if (!AcessoECF->GetConexaoImpressora() ||
        !AcessoECF->GetConexaoImpressora()->NumeroOrdemOperacao(coo)) {
        return erroImpressora();
    }
    CQHDadosPVDAVRelacaoCupom relacao;
    relacao.SetChaveCompostaPVDAV(chave);
    relacao.SetDataEmissaoCupom(static_cast<uint32_t>(AcessoECF->GetDataMovimento()));
    relacao.SetNumeroCOOCNF(static_cast<uint32_t>(coo));
    relacao.SetFlagAlteracaoSituacao(2);
    relacao.SetValorAlteracaoSituacao(1);
    // The report is already on paper here, so 370 means that the relation was not recorded, not
    // that printing failed.
    if (conexoes->RelacionaPVDAVCupom(&relacao) < 0) {
        conexoes->GetUltimoErro()->Limpar();
        conexoes->GetUltimoErro()->SetAviso(370, 0);
        return false;
    }
    return true;
}

// Gives back the reservation of an import cut short by a stop, working from the key reloaded into
// the coupon.
bool CQHControleEmissaoCupomFiscal::DesfazReservaPVDAV() {
    // The import had already opened its coupon on the printer when it was
    // interrupted (an item is written to the file only once registered):
    // that coupon is cancelled, which gives the reservation back; clearing
    // the file alone would leave it open with nothing that knows it.
    if (AcessoECF && AcessoECF->ExisteCupomFiscalAberto()) {
        // A failed cancellation returns with the coupon and the file untouched.
        if (!CancelarCupomFiscal()) return false;
        ProximaAtividade = AtividadeNenhuma;
        return true;
    }
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    // Returning before anything is cleared keeps the key, so the reservation can still be given
    // back later.
    if (servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return false;
    // The key has to be read before Limpar wipes it. The server's answer waits in r and becomes
    // the return value once coupon and file are cleared.
    const long r = servidor.GetConexoes()->AlteraSituacaoPVDAV(
        DadosCupomFiscal.GetChaveCompostaPVDAV(), kSituacaoEmCupom, 0);
    DadosCupomFiscal.Limpar();
    RemoveXML();
    OperacaoExecutada = OperacaoReservaPVDAVConcluida;
    return r >= 0;
}

// Opens a server connection for the whole run and lends it to EmitirPreVendasPendentes; it closes
// with this method, so the pointer must not be kept.
bool CQHControleEmissaoCupomFiscal::EmitirDocumentosPendentes(bool automatico) {
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    if (servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return false;
    return EmitirPreVendasPendentes(automatico, &servidor);
}

// Returns true just when a connected printer's start-up data loaded. The activity left in
// ProximaAtividade runs in either case, so it is reset when there is no connection, or an older
// one would run.
bool CQHControleEmissaoCupomFiscal::PreparaCupomPendente() {
    bool preparado = false;
    if (ConectadoEquipamentoECF) {
        preparado = CarregarDadosInicializacaoConectado();
    } else {
        ProximaAtividade = AtividadeNenhuma;
    }
    AcionaAtividade(ProximaAtividade);
    return preparado;
}
