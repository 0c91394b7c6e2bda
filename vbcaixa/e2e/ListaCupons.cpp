// vb_lista_cupons: the coupons stored in the till's local base or in the
// server's company folder, one block per coupon, for the end-to-end test
// to compare with the printer's tape. Reads VB_REGISTRY's settings.
//   vb_lista_cupons local|servidor EMPRESA
// Lines: "CUPOM coo=N ccf=N situacao=N total=V origem=N pvdav=KEY dia=AAAAMMDD"
// (the movement day), "pis=N cofins=N" (ten-thousandths), "cliente=N
// notas=N es=0|1 fn=0|1 md5=HEX" (client, invoice links, handed to the ERP's
// stock and finance, the issuing program's identification digest) then
// "ITEM quantidade=Q total=V cancelado=0|1" and "PAGTO tipo=N valor=V
// cancelado=0|1 forma=N", followed by " adm=CODE conta=K" for a card
// administrator's form.
//   vb_lista_cupons pvdav EMPRESA CHAVE...
// Those pre-sales and DAVs of the server: "PVDAV chave=KEY tipo=N situacao=N
// coocf=N coocnf=N" (the COOs of the coupon and report that took it).

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

namespace {

std::string Valor(CY v) {
    // Four decimals kept, shown with two and a comma, as the tape prints.
    const int64_t centavos = v.int64 / 100;
    const int64_t absoluto = centavos < 0 ? -centavos : centavos;
    char texto[40];
    std::snprintf(texto, sizeof texto, "%s%lld,%02lld", centavos < 0 ? "-" : "",
                  static_cast<long long>(absoluto / 100), static_cast<long long>(absoluto % 100));
    return texto;
}

// " adm=CODE conta=K": the card administrator's client code and account
// kind of the payment form; empty without an administrator or when the
// form cannot be read.
std::string Administradora(CQHBufferDados& fachada, uint32_t forma) {
    CQHDadosFormaPagto f;
    CQHDadosCliente cliente;
    if (fachada.LeBufferFormaPagto(forma, &f) < 0 || f.GetPonteiroAdminSacado() == 0 ||
        fachada.LeBufferCliente(f.GetPonteiroAdminSacado(), &cliente) < 0) {
        return {};
    }
    return " adm=" + cliente.GetCodigo() +
           " conta=" + std::to_string(static_cast<unsigned>(f.GetTipoContaAdminSacado()));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string modo = argc >= 3 ? argv[1] : "";
    if ((modo != "local" && modo != "servidor" && modo != "pvdav") ||
        (modo != "pvdav" && argc != 3)) {
        std::fprintf(stderr,
                     "uso: vb_lista_cupons local|servidor EMPRESA | pvdav EMPRESA CHAVE...\n");
        return 2;
    }
    const bool local = modo == "local";
    CQHAcesso::DefineFabricaBackEnd([](bool l) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoLocal>(l);
    });
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(argv[2]);
    inicializa.SetUsuario(1);
    CQHBufferDados fachada;
    if (const long r = fachada.Inicializa(inicializa, local); r < 0) {
        std::fprintf(stderr, "vb_lista_cupons: the base did not open (%ld)\n", r);
        return 1;
    }
    if (modo == "pvdav") {
        // The server object itself on the company folder, as the server
        // program hosts it (the local back end offers no PV/DAV).
        CServidorPVDAV servidor;
        servidor.SetBaseLocal(false);
        if (const long r = servidor.Inicializa(argv[2], 1, 1); r < 0) {
            std::fprintf(stderr, "vb_lista_cupons: the PV/DAV server did not start (%ld)\n", r);
            return 1;
        }
        for (int i = 3; i < argc; ++i) {
            const uint64_t chave = CQHChaveComposta::ChaveCompostaFromString(argv[i], 1);
            _REG_QH_PVDAVPS d{};
            const long r = servidor.LePonteiros(1, &chave, &d, 0);
            if (r >= 0 && d.ChaveCompostaPVDAV == chave) {
                std::printf("PVDAV chave=%s tipo=%u situacao=%u coocf=%u coocnf=%u\n", argv[i],
                            static_cast<unsigned>(d.TipoPVDAV), static_cast<unsigned>(d.Situacao),
                            d.NumeroCOOCF, d.NumeroCOOCNF);
            }
            CQHDadosPVDAV::LiberaCopia(d);
        }
        fachada.Finaliza();
        return 0;
    }
    _REG_QH_FILTRO_CUPOMPS filtro{};
    T_Lista<CQHDadosCupom> cupons;
    if (const long r = fachada.BuscaCupomFiscal(filtro, &cupons, 0xFFFFFFFF); r < 0) {
        std::fprintf(stderr, "vb_lista_cupons: the coupons could not be read (%ld)\n", r);
        return 1;
    }
    for (int i = 0; i < cupons.GetQuantidade(); ++i) {
        const CQHDadosCupom& c = cupons.GetRef(i);
        std::printf("CUPOM coo=%u ccf=%u situacao=%u total=%s origem=%u pvdav=%s dia=%u "
                    "pis=%lld cofins=%lld cliente=%u notas=%d es=%u fn=%u md5=%s\n",
                    c.GetNumeroCOO(), c.GetNumeroCCF(), static_cast<unsigned>(c.GetSituacao()),
                    Valor(c.GetVlrTotalAPagar()).c_str(), static_cast<unsigned>(c.GetTipoOrigem()),
                    c.GetChaveCompostaPVDAV()
                        ? CQHChaveComposta::ChaveCompostaToString(c.GetChaveCompostaPVDAV()).c_str()
                        : "0",
                    c.GetDataMovimentacao(), static_cast<long long>(c.GetVlrTotalPis().int64),
                    static_cast<long long>(c.GetVlrTotalCofins().int64), c.GetPonteiroCliente(),
                    c.GetQuantidadeNotaFiscal(), static_cast<unsigned>(c.GetIntegradoEstoque()),
                    static_cast<unsigned>(c.GetIntegradoFinanceiro()),
                    c.GetMD5_Emissor().c_str());
        for (int j = 0; j < c.GetQuantidadeItem(); ++j) {
            const CQHDadosCupomItem& item = c.GetRefItem(j);
            std::printf(
                "ITEM quantidade=%s total=%s cancelado=%d qtd4=%lld unit4=%lld desc4=%lld "
                "final4=%lld\n",
                Valor(item.GetQuantidade()).c_str(), Valor(item.GetVlrTotalItem()).c_str(),
                item.GetSituacaoItem() == CQHDadosCupomItem::kSituacaoItemCancelado ? 1 : 0,
                static_cast<long long>(item.GetQuantidade().int64),
                static_cast<long long>(item.GetVlrUnitario().int64),
                static_cast<long long>(item.GetVlrDescontoUnitario().int64),
                static_cast<long long>(item.GetVlrFinalItem().int64));
        }
        for (int j = 0; j < c.GetQuantidadePagamento(); ++j) {
            const CQHDadosCupomPagamento& p = c.GetRefPagamento(j);
            // The instalments, with four decimals, for exact sums.
            for (int k = 0; k < p.GetQuantidadeParcela(); ++k)
                std::printf("PARCELA valor4=%lld vencimento=%u\n",
                            static_cast<long long>(p.GetRefParcela(k).GetVlrParcela().int64),
                            p.GetRefParcela(k).GetDataVencimento());
            for (int k = 0; k < p.GetQuantidadeFormaPagamento(); ++k) {
                const CQHDadosCupomFormaPagamento& f = p.GetRefFormaPagamento(k);
                std::printf("PAGTO tipo=%u valor=%s cancelado=%u forma=%u%s valor4=%lld\n",
                            static_cast<unsigned>(f.GetTipoPagamento()),
                            Valor(f.GetVlrPago()).c_str(),
                            static_cast<unsigned>(f.GetPagamentoCancelado()),
                            f.GetPonteiroFormaPagamento(),
                            Administradora(fachada, f.GetPonteiroFormaPagamento()).c_str(),
                            static_cast<long long>(f.GetVlrPago().int64));
            }
        }
    }
    fachada.Finaliza();
    return 0;
}
