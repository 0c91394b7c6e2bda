#pragma once
// Where the local back end sends each operation it offers: the server object,
// the method, the pattern of the call and the server code that a failed call
// reports (the object's own, but for two operations whose callers have always
// seen 1157). Operations absent here are the ones the local base does not
// offer (a warning of CQHAcessoLocalBase).

#include <cstdint>
#include <string_view>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

// Patterns of a forwarding call:
//   Le       read one record into the output, which is cleared first
//   Existe   as Le, found by a code text
//   Lista    list, emptied first
//   ListaAcrescenta  list appended to, elements kept even on failure
//   ListaSubstitui   list replaced only when something was found
//   Ponteiros        the caller's count-and-array struct filled by the object
//   LePonteiros      records read at the caller's positions
//   Grava    one record written
//   Repassa  the caller's list handed to the object as it is
//   Propria  logic of its own
enum class EPadraoLocal : uint8_t {
    Le,
    Existe,
    Lista,
    ListaAcrescenta,
    ListaSubstitui,
    Ponteiros,
    LePonteiros,
    Grava,
    Repassa,
    Propria,
};

struct RotaAcessoLocal {
    EOperacaoAcesso operacao;
    EServidorAcesso servidor;
    std::string_view metodo;
    EPadraoLocal padrao;
    uint32_t codigoFalha;
};

// One route a line, as the table reads best.
// clang-format off
inline constexpr RotaAcessoLocal kRotasAcessoLocal[] = {
#define QH_ROTA(Nome, Servidor, Metodo, Padrao) \
    {OperacaoAcesso_##Nome, EServidorAcesso::Servidor, #Metodo, EPadraoLocal::Padrao, \
     static_cast<uint32_t>(EServidorAcesso::Servidor)},
#define QH_ROTA_CODIGO(Nome, Servidor, Metodo, Padrao, Codigo) \
    {OperacaoAcesso_##Nome, EServidorAcesso::Servidor, #Metodo, EPadraoLocal::Padrao, Codigo},
    // ERP master data.
    QH_ROTA(GetRazaoSocial, Velmo, LeEmpresa+LeUsuario, Propria)
    QH_ROTA(LeEmpresa, Velmo, LeEmpresa, Le)
    QH_ROTA(ExisteFilial, Velmo, ExisteFilial, Existe)
    QH_ROTA(LeFilial, Velmo, LeFilial, Le)
    QH_ROTA(BuscaFiliais, Velmo, BuscaFiliais, Lista)
    QH_ROTA(LeUsuario, Velmo, LeUsuario, Le)
    QH_ROTA(BuscaUsuarios, Velmo, BuscaUsuario, Lista)
    QH_ROTA(LePermissaoUsuario, Velmo, LePermissaoUsuario, Le)
    QH_ROTA(ExisteVendedor, Velmo, ExisteVendedor, Existe)
    QH_ROTA(LeVendedor, Velmo, LeVendedor, Le)
    QH_ROTA(BuscaVendedores, Velmo, BuscaVendedores, Lista)
    QH_ROTA(ExisteCliente, Velmo, ExisteCliente, Existe)
    QH_ROTA(LeCliente, Velmo, LeCliente, Le)
    QH_ROTA(BuscaClientes, Velmo, BuscaClientes, Lista)
    QH_ROTA(ExisteTabelaPreco, Velmo, ExisteTabelaPreco, Existe)
    QH_ROTA(LeTabelaPreco, Velmo, LeTabelaPreco, Le)
    QH_ROTA(BuscaTabelasPreco, Velmo, BuscaTabelasPreco, Lista)
    QH_ROTA(GetPrecoUnitarioVenda, Velmo, GetPrecoUnitarioVenda, Le)
    QH_ROTA(ExisteProdutoServico, Velmo, ExisteProdutoServico, Existe)
    QH_ROTA(LeProdutoServico, Velmo, LeProdutoServico, Le)
    QH_ROTA(BuscaProdutoServico, Velmo, BuscaProdutoServico, Lista)
    QH_ROTA(BuscaPonteirosProdutoServico, Velmo, BuscaPonteirosProdutoServico, Lista)
    QH_ROTA(ExisteFormaPagto, Velmo, ExisteFormaPagto, Existe)
    QH_ROTA(LeFormaPagto, Velmo, LeFormaPagto, Le)
    QH_ROTA(BuscaFormasPagto, Velmo, BuscaFormasPagto, Lista)
    QH_ROTA(ExisteCondicaoPagto, Velmo, ExisteCondicaoPagto, Existe)
    QH_ROTA(LeCondicaoPagto, Velmo, LeCondicaoPagto, Le)
    QH_ROTA(BuscaCondicaoPagto, Velmo, BuscaCondicaoPagto, Lista)
    QH_ROTA(BuscaSaldoEstoque, Velmo, BuscaSaldoEstoque, Lista)
    QH_ROTA(MovimentaSaldoEstoque, Velmo, MovimentaSaldoEstoque, Propria)
    QH_ROTA(LeCtrlEstoque, Velmo, LeCtrlEstoque, Le)
    QH_ROTA(LeUnidadeMedida, Velmo, LeUnidadeMedida, Le)
    QH_ROTA(LeEmissorECF, Velmo, LeEmissorECF, Le)
    QH_ROTA(LeEmissorECFFromSerial, Velmo, LeEmissorECFFromSerial, Existe)
    QH_ROTA_CODIGO(BuscaPonteirosEmissorECF, Velmo, BuscaPonteirosEmissorECF, Ponteiros, 1157)
    QH_ROTA(LePonteirosEmissorECF, Velmo, LePonteirosEmissorECF, LePonteiros)
    QH_ROTA(BuscaEmissorECF, Velmo, BuscaEmissorECF, Lista)
    QH_ROTA(AtualizaEmissorECF, Velmo, AtualizaEmissorECF, Le)
    QH_ROTA(ExisteMensagem, Velmo, ExisteMensagem, Existe)
    QH_ROTA(LeMensagem, Velmo, LeMensagem, Le)
    QH_ROTA(BuscaMensagem, Velmo, BuscaMensagem, Lista)
    QH_ROTA(LeConfiguracoes, Velmo, LeConfiguracoes, Le)
    // Master.
    QH_ROTA(LeVersao, Mestre, LeVersao, Propria)
    QH_ROTA(FazConversao, Mestre, FazConversao, Propria)
    QH_ROTA(LeMestre, Mestre, LeMestre, Le)
    QH_ROTA(LeMestreFilial, Mestre, LeMestreFilial, Le)
    QH_ROTA(GravaTrocaOperador, Mestre, GravaTrocaOperador, Grava)
    QH_ROTA(LePonteirosTrocaOperador, Mestre, LePonteirosTrocaOperador, LePonteiros)
    QH_ROTA(BuscaPonteirosTrocaOperador, Mestre, BuscaPonteirosTrocaOperador, Ponteiros)
    QH_ROTA(BuscaTrocaOperador, Mestre, BuscaTrocaOperador, ListaAcrescenta)
    QH_ROTA(SetIntegracaoBaseServidorTrocaOperador, Mestre, SetIntegracaoBaseServidorTrocaOperador,
            Repassa)
    QH_ROTA(LeControleECF, Mestre, LeControleECF, Existe)
    QH_ROTA(GravaControleECF, Mestre, GravaControleECF, Grava)
    QH_ROTA(SetIntegracaoBaseServidorControleECF, Mestre, SetIntegracaoBaseServidor, Repassa)
    QH_ROTA(BuscaLogCOO, Mestre, BuscaLogCOO, ListaSubstitui)
    QH_ROTA(BuscaAtalhos, Mestre, BuscaAtalhos, Lista)
    QH_ROTA(LeVersaoSistema, Mestre, LeVersaoSistema, Le)
    QH_ROTA(ExecutaCheck, Mestre, ExecutaCheck, Propria)
    // Fiscal coupons, cash movements and cheques.
    QH_ROTA(BuscaPonteirosCupomFiscal, Cupom, BuscaPonteiros, Ponteiros)
    QH_ROTA(LePonteirosCupomFiscal, Cupom, LePonteiros, LePonteiros)
    QH_ROTA(LeLoteCupomFiscal, Cupom, LeLote, Propria)
    QH_ROTA(GravaCupomFiscal, Cupom, Grava, Propria)
    QH_ROTA(LeUltimoCupomFiscal, Cupom, LeUltimoCupomFiscalEmitido, Le)
    QH_ROTA(BuscaCupomFiscal, Cupom, BuscaCupomFiscal, ListaAcrescenta)
    QH_ROTA(SetIntegracaoBaseServidorCupomFiscal, Cupom, SetIntegracaoBaseServidor, Repassa)
    QH_ROTA(AcumulaMovimentoCaixa, Cupom, AcumulaMovimentoCaixa, Grava)
    QH_ROTA(BuscaListaMovimentoCaixa, Cupom, BuscaListaMovimentoCaixa, ListaSubstitui)
    QH_ROTA(SetIntegracaoBaseServidorMovimentoCaixa, Cupom, SetIntegracaoBaseServidorMovimentoCaixa,
            Repassa)
    QH_ROTA(SetIntegracaoBaseServidorCheque, Cupom, SetIntegracaoBaseServidorCheque, Repassa)
    QH_ROTA(BuscaListaChequeRecebido, Cupom, BuscaListaChequeRecebido, ListaSubstitui)
    QH_ROTA(GravaListaRetiradaCheque, Cupom, GravaListaRetiradaCheque, Propria)
    QH_ROTA(BuscaListaValorFormaPagamento, Cupom, BuscaListaValorFormaPagamento, ListaSubstitui)
    // Daily summaries.
    QH_ROTA(BuscaPonteirosMapaResumo, MapaResumo, BuscaPonteiros, Ponteiros)
    QH_ROTA(GravaMapaResumo, MapaResumo, Grava, Grava)
    QH_ROTA(SetIntegracaoBaseServidorMapaResumo, MapaResumo, SetIntegracaoBaseServidor, Repassa)
    QH_ROTA(BuscaMapaResumo, MapaResumo, BuscaMapaResumo, ListaAcrescenta)
    QH_ROTA_CODIGO(LePonteirosMapaResumo, MapaResumo, LePonteiros, LePonteiros, 1157)
#undef QH_ROTA
#undef QH_ROTA_CODIGO
};
// clang-format on

inline constexpr int QuantidadeRotasAcessoLocal = static_cast<int>(std::size(kRotasAcessoLocal));
static_assert(QuantidadeRotasAcessoLocal + QuantidadeNaoOferecidasLocal() ==
                  QuantidadeOperacoesAcesso,
              "every operation is either routed or a warning of the local base");

// The route of an offered operation; a broken precondition for any other.
constexpr const RotaAcessoLocal& RotaLocal(EOperacaoAcesso operacao) {
    for (const RotaAcessoLocal& rota : kRotasAcessoLocal) {
        if (rota.operacao == operacao) return rota;
    }
    throw "operation not offered by the local base";
}
