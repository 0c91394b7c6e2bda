// Coupon validations: storing, items, payments, stock, branch users, credit,
// operator change, cancellation and the Santa Catarina decree on
// unidentified sales.
#include <cctype>
#include <memory>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

using contas::Cy;

namespace {

// Name handed to FalhaFatal with a location code; it appears in the text of the fatal message,
// where the stock tests look for it.
constexpr const char* kFonte = "QHTrataDadosCupomFiscal";
// Server code of the ERP master-data object, left by user and setting reads.
constexpr uint32_t kServidorVelmo = 1152;

// Adds nothing to its base. ValidarLimiteCredito creates one on the stack and runs the credit
// query through it.
class CRotinaTemporaria : public CQHBaseParaRotinas {};

// Compares until either text ends, so "sc" equals "SC". The second argument must be a
// zero-terminated string.
bool IgualSemCaixa(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i) {
        // The casts matter: toupper is undefined for negative values, which a plain char can hold
        // for accented letters.
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    // Both texts must end together; otherwise "S" or "SCX" would match "SC".
    return i == a.size() && b[i] == 0;
}

}  // namespace

// Stops at the first failure, so the error left behind describes that one problem. Header checks
// come first, then the items, then the payments.
bool CQHTrataDadosCupomFiscal::ValidarGravacaoCupom(CQHDadosCupom* cupom) {
    LimpaErro();
    if (cupom->GetPonteiroFilial() == 0) return Aviso(129, 3);
    // The price table check returns just a bool, so its warning is raised here.
    if (!ValidarTabelasPreco(cupom)) return Aviso(135, 26);
    const uint8_t origem = cupom->GetTipoOrigem();
    // Coupons of other origins may have no items; the item loop below then does nothing.
    if ((origem == CQHDadosCupom::kOrigemTelaRVM || origem == CQHDadosCupom::kOrigemNFAvulsa ||
         origem == CQHDadosCupom::kOrigemTelaCupom) &&
        cupom->GetQuantidadeItem() == 0) {
        return Aviso(473, 7);
    }
    if (origem == CQHDadosCupom::kOrigemNFAvulsa && cupom->GetVlrTotalAPagar().int64 <= 0) return Aviso(474, 7);
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        // The item and payment checks raise their own warnings, so the loops just pass the refusal
        // on.
        if (!ValidarDadosItem(&cupom->GetRefItem(i))) return false;
    }
    for (int i = 0; i < cupom->GetQuantidadePagamento(); ++i) {
        if (!ValidarPagamento(&cupom->GetRefPagamento(i))) return false;
    }
    return true;
}

// Splits the composite key into date and position, looks the coupon up with them, reads it and
// then judges its situation and client. A key for 20270105 and position 42 searches with exactly
// those two numbers.
bool CQHTrataDadosCupomFiscal::ValidarEmissaoNotaFiscal(uint64_t chaveCupom) {
    LimpaErro();
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.DataPosicao = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chaveCupom));
    filtro.Posicao = static_cast<uint32_t>(CQHChaveComposta::GetPosicao(chaveCupom));
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    const long status = GetConexoes()->BuscaPonteirosCupomFiscal(filtro, &posicoes);
    // A failed search, a zero count and a null list are treated alike as not found. The list is
    // released on this path too.
    if (status != 0 || posicoes.Quantidade == 0 || posicoes.Lista == nullptr) {
        LiberaLista(&posicoes);
        return Aviso(400, 1);
    }
    // Copied by value because the list is freed on the next line, while the read below still needs
    // the position.
    const _REG_QH_POSICAO_CUPOMPS primeira = posicoes.Lista[0];
    LiberaLista(&posicoes);

    T_Lista<CQHDadosCupom> cupons;
    // Returns false without raising one of the warnings 400 to 402, so a caller cannot count on
    // finding one of them after a refusal.
    if (GetConexoes()->LePonteirosCupomFiscal(1, &primeira, &cupons, 1) != 0 ||
        cupons.GetQuantidade() == 0) {
        return false;
    }
    const CQHDadosCupom& cupom = cupons.GetRef(0);
    // Situation 1 is an emitted coupon. A cancelled one stops here, before its client is looked
    // at.
    if (cupom.GetSituacao() != 1) return Aviso(401, 1);
    if (cupom.GetPonteiroCliente() == 0) return Aviso(402, 4);
    return true;
}

// Needs at least one price table, and then the table that matches the kind of each item. A coupon
// with just a service table passes as long as it holds no products. Items of neither kind are
// ignored here and refused by ValidarDadosItem.
bool CQHTrataDadosCupomFiscal::ValidarTabelasPreco(CQHDadosCupom* cupom) {
    const uint32_t produto = cupom->GetPonteiroTabelaPrecoProduto();
    const uint32_t servico = cupom->GetPonteiroTabelaPrecoServico();
    if (produto == 0 && servico == 0) return false;
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        const uint8_t tipo = cupom->GetRefItem(i).GetTipoProdutoServico();
        if (tipo == CQHDadosCupomItem::kProduto && produto == 0) return false;
        if (tipo == CQHDadosCupomItem::kServico && servico == 0) return false;
    }
    return true;
}

// Reports the first problem found, and clears the previous error on entry, so it can also be
// called on its own.
bool CQHTrataDadosCupomFiscal::ValidarDadosItem(CQHDadosCupomItem* item) {
    LimpaErro();
    const uint8_t tipo = item->GetTipoProdutoServico();
    if (tipo != CQHDadosCupomItem::kProduto && tipo != CQHDadosCupomItem::kServico) return Aviso(122, 6);
    if (item->GetPonteiroProdutoServicoChave() == 0) return Aviso(123, 7);
    if (item->GetQuantidade().int64 <= 0) return Aviso(124, 8);
    if (item->GetVlrUnitario().int64 <= 0) {
        CQHDadosMestre mestre;
        GetConexoes()->LeBufferMestre(&mestre);
        const uint32_t tabela = tipo == CQHDadosCupomItem::kProduto ? mestre.GetPonteiroTabPrecoProduto()
                                                                    : mestre.GetPonteiroTabPrecoServico();
        // Without a price, the answer depends on the master record. It is a question when tables
        // cannot be switched and the master names no table for this kind of item, and a plain
        // warning otherwise. Both return false, so callers must look at the error type to tell
        // them apart.
        if (mestre.GetPermiteTrocaTabPreco() == 0 && tabela == 0) return Questionamento(248, 9);
        return Aviso(125, 9);
    }
    if (item->GetDescontoUnitarioDigitado().int64 < 0) return Aviso(126, 10);
    const uint8_t tipoDesconto = item->GetTipoDescontoDigitado();
    if (tipoDesconto != CQHDadosCupom::kDescontoValor && tipoDesconto != CQHDadosCupom::kDescontoPercentual) {
        return Aviso(127, 11);
    }
    // Nothing here computes the final value, so it must be filled in before the call.
    if (item->GetVlrFinalItem().int64 <= 0) return Aviso(128, 10);
    return true;
}

// Does not clear an earlier error, unlike the item check. A payment without instalments skips the
// loop and is judged by its condition and total.
bool CQHTrataDadosCupomFiscal::ValidarPagamento(CQHDadosCupomPagamento* pagamento) {
    if (pagamento->GetPonteiroCondicaoPagamento() == 0) return Aviso(139, 12);
    uint32_t ultimoVencimento = 0;
    bool temEntrada = false;
    for (int i = 0; i < pagamento->GetQuantidadeParcela(); ++i) {
        const CQHDadosCupomParcela& p = pagamento->GetRefParcela(i);
        if (p.GetDataVencimento() == 0) return Aviso(140, 16);
        // Dates must not go backwards, but equal dates pass. Starting from 0 lets the first
        // instalment through.
        if (p.GetDataVencimento() < ultimoVencimento) return Aviso(141, 16);
        ultimoVencimento = p.GetDataVencimento();
        if (p.GetVlrParcela().int64 <= 0) return Aviso(142, 17);
        // Instalment number 0 is the down payment. It needs at least one payment line, which is
        // checked after the loop.
        if (p.GetNroParcela() == 0) temEntrada = true;
    }
    if (temEntrada && pagamento->GetQuantidadeFormaPagamento() == 0) return Aviso(143, 15);
    if (pagamento->GetVlrTotalAPagar().int64 <= 0) return Aviso(145, 17);
    return true;
}

// Checks whether the stock covers one more item, after deducting what the coupon already sells of
// that product directly or inside kits. The item must not be in the coupon yet, or its quantity
// would count twice. Services pass without any read.
bool CQHTrataDadosCupomFiscal::ValidarSaldoEstoque(CQHDadosCupom* cupom, CQHDadosCupomItem* item) {
    if (item->GetTipoProdutoServico() != CQHDadosCupomItem::kProduto) return true;
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosMestre mestre;
    CQHDadosMestreFilial mestreFilial;
    // Both records are read before the choice below, so a failure of either gives 134 even if its
    // flag would not have been used.
    if (conexoes->LeBufferMestre(&mestre) != 0 ||
        conexoes->LeBufferMestreFilial(cupom->GetPonteiroFilial(), &mestreFilial, 1) != 0) {
        return Aviso(134, 0);
    }
    // The branch's own flag counts when the branch has separate parameters; otherwise the master's
    // flag decides.
    const uint8_t avisar = mestreFilial.GetCupomFiscalParametrosDiferenciados() != 0
                               ? mestreFilial.GetCupomFiscalAvisarSaldoNegativo()
                               : mestre.GetCupomFiscalAvisarSaldoNegativo();
    if (avisar == 0) return true;

    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    filtro.PonteiroFilial = cupom->GetPonteiroFilial();
    filtro.PonteiroProdutoServicoChave = item->GetPonteiroProdutoServicoChave();
    T_Lista<CQHDadosSaldoEstoque> saldos;
    long status = conexoes->BuscaSaldoEstoque(filtro, &saldos);
    // Ends the program instead of returning false, so the code below can rely on a completed
    // query.
    if (status != 0) FalhaFatal(status, 386898, kFonte, __LINE__);
    // No balance record is not taken as zero stock to compute with; the operator is asked at once.
    if (saldos.GetQuantidade() == 0) return Questionamento(132, 8);

    const CQHDadosSaldoEstoque& s = saldos.GetRef(0);
    int64_t saldo = s.GetQuantidadeAtual().int64 - s.GetQuantidadeBaixada().int64 -
                    s.GetQuantidadePreBaixada().int64;
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& outro = cupom->GetRefItem(i);
        if (outro.GetSituacaoItem() == CQHDadosCupomItem::kSituacaoItemCancelado) continue;
        CY fator = Cy(0);
        if (outro.GetPonteiroProdutoServicoChave() == item->GetPonteiroProdutoServicoChave()) {
            // CY carries four decimals, so 10000 is a factor of 1.
            fator = Cy(10000);
        } else {
            CQHDadosProdutoServico produto;
            status = conexoes->LeBufferProdutoServico(outro.GetPonteiroProdutoServicoChave(), &produto, 0xFFFF);
            if (status != 0) FalhaFatal(status, 399299, kFonte, __LINE__);
            // Another product counts if its composition contains the checked one. The first
            // matching line gives the quantity per unit, and a product without such a line leaves
            // the factor at 0 and is skipped.
            for (int c = 0; c < produto.GetQuantidadeComposicao(); ++c) {
                const CQHDadosProdutoServicoComposicao& e = produto.GetRefComposicao(c);
                if (e.GetPonteiroProdutoServicoChave() == item->GetPonteiroProdutoServicoChave()) {
                    fator = e.GetQuantidade();
                    break;
                }
            }
            if (fator.int64 == 0) continue;
        }
        // Two kits that each hold 2 of the product take 4 from the balance.
        saldo -= MultiplicaValor(fator, outro.GetQuantidade()).int64;
    }
    // Selling the exact remainder passes: with 2 left, a quantity of 2 is accepted and 3 raises
    // the question.
    if (item->GetQuantidade().int64 <= saldo) return true;
    return Questionamento(132, 8);
}

// A failed user read is reported as an error with the ERP server code, while a user not active in
// the branch gets warning 733. An empty branch list is therefore refused.
bool CQHTrataDadosCupomFiscal::ValidarPermissaoUsuarioFilial(uint32_t usuario, uint32_t filial) {
    CQHDadosUsuario dados;
    const long status = GetConexoes()->LeUsuario(usuario, &dados);
    if (status != 0) return ErroRegra(static_cast<int32_t>(status), kServidorVelmo);
    for (int i = 0; i < dados.GetQuantidadeFilialAtiva(); ++i) {
        if (dados.GetRefFilialAtiva(i).GetPonteiroFilial() == filial) return true;
    }
    return Aviso(733, 0);
}

// True means that the query ran or was not needed, not that the credit was approved. The caller
// has to read the verdict from limite, which stays untouched when the query is skipped.
bool CQHTrataDadosCupomFiscal::ValidarLimiteCredito(uint32_t cliente, bool somenteCliente,
                                                    const CQHDadosCupom& cupom,
                                                    CQHDadosLimiteCredito* limite) {
    if (cliente == 0) return true;
    CQHDadosConfiguracoes configuracoes;
    const long status = GetConexoes()->LeConfiguracoes(&configuracoes);
    if (status != 0) return ErroRegra(static_cast<int32_t>(status), kServidorVelmo);
    // One switch is enough to run the query; with all three off it is skipped.
    if (configuracoes.GetBloquearFaturamentoCreditoDisponivel() == 0 &&
        configuracoes.GetBloquearFaturamentoValorEmAtraso() == 0 &&
        configuracoes.GetBloquearFaturamentoDiasEmAtraso() == 0) {
        return true;
    }
    CRotinaTemporaria rotina;
    rotina.SetBaseLocal(GetBaseLocal());
    if (rotina.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) != 0) return Aviso(732, 0);

    _REG_QH_FILTRO_LIMITE_CREDITOPS filtro{};
    filtro.PonteiroCliente = cliente;
    filtro.SomenteCliente = somenteCliente ? 1 : 0;
    // Declared outside the block because the filter keeps a raw pointer to its contents until the
    // query returns.
    std::vector<_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS> linhas;
    if (!somenteCliente) {
        filtro.VlrTotalItens = cupom.GetVlrTotalItens();
        filtro.VlrTotalAPagar = cupom.GetVlrTotalAPagar();
        // A coupon without payment goes to the query without lines.
        if (cupom.GetQuantidadePagamento() > 0) {
            // Just the first payment is sent to the query.
            const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(0);
            filtro.PonteiroCondicaoPagto = pagamento.GetPonteiroCondicaoPagamento();
            for (int l = 0; l < pagamento.GetQuantidadeFormaPagamento(); ++l) {
                _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS linha{};
                linha.Valor = CalcularValorFormaPagamento(pagamento, static_cast<uint32_t>(l));
                linha.PonteiroFormaPagto = pagamento.GetRefFormaPagamento(l).GetPonteiroFormaPagamento();
                linhas.push_back(linha);
            }
        }
        filtro.QuantidadeLinhas = static_cast<uint32_t>(linhas.size());
        filtro.ListaLinhas = linhas.empty() ? nullptr : linhas.data();
    }
    if (rotina.GetConexoes()->GetLimiteCredito(filtro, limite) != 0) return Aviso(732, 0);
    return true;
}

// Adds up what one payment line covers of each instalment, limited to what is left of it. The
// remainder is reduced as entries are taken, so entries of 30 and 40 on the same instalment of 50
// give 30 + 20 = 50.
CY CQHTrataDadosCupomFiscal::CalcularValorFormaPagamento(const CQHDadosCupomPagamento& pagamento,
                                                        uint32_t linha) {
    const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(static_cast<int>(linha));
    std::vector<int64_t> restante;
    for (int i = 0; i < pagamento.GetQuantidadeParcela(); ++i) {
        restante.push_back(pagamento.GetRefParcela(i).GetVlrParcela().int64);
    }
    int64_t resultado = 0;
    for (int e = 0; e < forma.GetQuantidadeIndiceParcela(); ++e) {
        const CQHDadosCupomIndiceParcelaPagto& entrada = forma.GetRefIndiceParcela(e);
        const uint32_t i = entrada.GetIndiceParcela();
        int64_t dummy = 0;
        // An index beyond the instalments works on a zero remainder, so a positive amount there
        // adds nothing.
        int64_t& r = i < restante.size() ? restante[i] : dummy;
        const int64_t v = entrada.GetVlrRecebidoParcela().int64;
        if (r < v) {
            resultado += r;
            r = 0;
        } else {
            resultado += v;
            r -= v;
        }
    }
    return Cy(resultado);
}

// Checks in order that a user was identified, differs from the current one and may emit coupons.
// It does not perform the change itself.
bool CQHTrataDadosCupomFiscal::ValidarTrocaOperador(CQHDadosUsuario* usuario,
                                                    CQHDadosUsuarioPermissao* permissao) {
    if (usuario->GetPonteiroUsuario() == 0) return Aviso(12, 0);
    if (usuario->GetPonteiroUsuario() == GetUsuario()) return Aviso(397, 0);
    if (permissao->GetPermissao_EmitirCupomFiscal() == 0) return Aviso(158, 0);
    return true;
}

// Changes the coupon in memory and stores nothing.
bool CQHTrataDadosCupomFiscal::CancelarCupomFiscal(CQHDadosCupom* cupom, uint32_t numeroCOO) {
    LimpaErro();
    if (cupom->GetNumeroCOO() == 0) return Aviso(408, 0);
    // A requested number of 0 means that the caller names no particular coupon, so the comparison
    // is skipped.
    if (numeroCOO != 0 && numeroCOO != cupom->GetNumeroCOO()) return Aviso(251, 0);
    // Position and situation must agree: no position with a coupon not stored, or a position with
    // an emitted one. Mixed pairs and coupons already cancelled get 254.
    const bool naoGravado =
        cupom->GetPosicao() == 0 && cupom->GetSituacao() == CQHDadosCupom::kSituacaoNaoGravado;
    const bool emitido = cupom->GetPosicao() != 0 && cupom->GetSituacao() == CQHDadosCupom::kSituacaoEmitido;
    if (!naoGravado && !emitido) return Aviso(254, 0);
    // Written after the checks, so a refused coupon stays as it was.
    cupom->SetPonteiroUsuarioCancelamento(GetUsuario());
    cupom->SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    return true;
}

// Returns true when the sale may go on. The exemptions that need just the coupon come first, so
// the branch is read for the remaining cases alone.
bool CQHTrataDadosCupomFiscal::VerificarDecreto_1248_de_20112012(CQHDadosCupom* cupom,
                                                                 CQHDadosCupomItem* item) {
    if (cupom->GetQuantidadeCliente() > 0 || cupom->GetPonteiroCliente() != 0) return true;
    const uint8_t origem = cupom->GetTipoOrigem();
    if (origem == CQHDadosCupom::kOrigemTelaRVM || origem == CQHDadosCupom::kOrigemNFAvulsa ||
        origem == CQHDadosCupom::kOrigemTelaCupom) {
        return true;
    }
    // Adding an item to a coupon that came from a PV or DAV is exempt. With a null item the limit
    // applies to those origins too, so the later payment check still catches them.
    if (item != nullptr && (origem == CQHDadosCupom::kOrigemPV || origem == CQHDadosCupom::kOrigemDAV ||
                            origem == CQHDadosCupom::kOrigemDAVOS)) {
        return true;
    }
    CQHDadosFilial filial;
    if (GetConexoes()->LeBufferFilial(cupom->GetPonteiroFilial(), &filial) != 0) return Aviso(207, 3);
    if (!IgualSemCaixa(filial.GetEstado(), "SC") || filial.GetExerceComercioAtacadistaVarejista() == 0) {
        return true;
    }
    int64_t total = cupom->GetVlrTotalAPagar().int64;
    // The new item is not yet in the total: 150 + 60 = 210 is refused, while 150 + 50 = 200 passes
    // because the limit itself is allowed.
    if (item != nullptr) total += item->GetVlrFinalItem().int64;
    if (total > 200LL * 10000) return Aviso(393, 7);
    return true;
}

bool CQHTrataDadosCupomFiscal::ValidarEmissaoPVDAV_Decreto1248_de_20112012(CQHDadosPVDAV* documento,
                                                                           bool ignorar) {
    if (ignorar) return true;
    // A temporary coupon carries the document's total, client and branch into the shared rule, and
    // the null item means that the total is judged as it stands.
    CQHDadosCupom cupom;
    cupom.SetVlrTotalAPagar(documento->GetVlrTotalAPagar());
    cupom.SetPonteiroCliente(documento->GetPonteiroCliente());
    cupom.SetPonteiroFilial(documento->GetPonteiroFilial());
    return VerificarDecreto_1248_de_20112012(&cupom, nullptr);
}
