// vb_lfpd_dia: the LFPD file of the server's company, made in process on the
// server program's own back end by the call the Ato COTEPE dialog and
// vbarquivofiscal make, and the stored coupons of the branch and period
// with their items, read from the same back end for the reader's checks.
//   vb_lfpd_dia EMPRESA FILIAL INICIO FIM   (dates yyyymmdd)
// Prints "vb_lfpd_dia: <file>", then one CUPOM line per stored coupon and
// one ITEM line per item, and ends 0; or the message and cause and ends 1.

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/sped/GeraCotepe3505.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

bool Numero(const char* texto, uint32_t* valor) {
    const std::string t = texto;
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(t));
    return true;
}

// Ten-thousandths, as stored.
long long M(CURRENCY c) { return static_cast<long long>(c.int64); }

bool ListaCupons(CQHBufferDados* conexao, uint32_t filial, uint32_t inicio, uint32_t fim) {
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.DataMovimentacaoInicial = inicio;
    filtro.DataMovimentacaoFinal = fim;
    filtro.PonteiroFilial = filial;
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    if (conexao->BuscaPonteirosCupomFiscal(filtro, &posicoes) < 0) return false;
    bool ok = true;
    for (uint32_t i = 0; ok && i < posicoes.Quantidade; ++i) {
        T_Lista<CQHDadosCupom> lista;
        ok = conexao->LePonteirosCupomFiscal(1, &posicoes.Lista[i], &lista, 3) >= 0 &&
             lista.GetQuantidade() == 1;
        if (!ok) break;
        const CQHDadosCupom& c = lista.GetRef(0);
        std::printf("CUPOM coo=%u origem=%u situacao=%u movimento=%u emissao=%u ecf=%u "
                    "total=%lld desconto=%lld acrescimo=%lld acrescimoitens=%lld\n",
                    c.GetNumeroCOO(), static_cast<unsigned>(c.GetTipoOrigem()),
                    static_cast<unsigned>(c.GetSituacao()), c.GetDataMovimentacao(),
                    c.GetDataEmissao(), c.GetPonteiroEmissorECF(), M(c.GetVlrTotalAPagar()),
                    M(c.GetVlrDescontoCondicaoPgto()) + M(c.GetVlrDescontoEspecial()) +
                        M(c.GetVlrTotalDescontosItens()),
                    M(c.GetVlrAcrescimosCondicaoPagto()), M(c.GetVlrTotalAcrescimosItens()));
        for (int j = 0; j < c.GetQuantidadeItem(); ++j) {
            const CQHDadosCupomItem& it = c.GetRefItem(j);
            std::printf("ITEM tipo=%c situacao=%u st=%c final=%lld total=%lld imposto=%lld\n",
                        static_cast<char>(it.GetTipoProdutoServico()),
                        static_cast<unsigned>(it.GetSituacaoItem()),
                        it.GetSituacaoTributaria() ? static_cast<char>(it.GetSituacaoTributaria())
                                                   : '-',
                        M(it.GetVlrFinalItem()), M(it.GetVlrTotalItem()), M(it.GetVlrAliquota()));
        }
    }
    LiberaLista(&posicoes);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t filial = 0, inicio = 0, fim = 0;
    if (argc != 5 || !CodigoEmpresaValido(argv[1]) || !Numero(argv[2], &filial) ||
        !Numero(argv[3], &inicio) || !Numero(argv[4], &fim)) {
        std::fprintf(stderr, "vb_lfpd_dia: EMPRESA FILIAL INICIO FIM\n");
        return 2;
    }
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int codigo = 0;
    {
        CQHBufferDados conexao;
        CQHDadosInicializa dados;
        dados.SetEmpresa(argv[1]);
        dados.SetUsuario(1);
        dados.SetNumeroSessao(1);
        if (conexao.Inicializa(dados, false) < 0) {
            std::fprintf(stderr, "vb_lfpd_dia: the connection cannot start\n");
            CQHAcesso::DefineFabricaBackEnd({});
            return 1;
        }
        const ResultadoArquivoFiscal r =
            GeraCotepe3505(&conexao, argv[1], 1, 1, filial, inicio, fim);
        if (!r.ok) {
            std::fprintf(stderr, "vb_lfpd_dia: message %u, cause %u\n", r.mensagem, r.causa);
            codigo = 1;
        } else {
            std::printf("vb_lfpd_dia: %s\n", r.nome.c_str());
            if (!ListaCupons(&conexao, filial, inicio, fim)) {
                std::fprintf(stderr, "vb_lfpd_dia: the stored coupons could not be read\n");
                codigo = 1;
            }
        }
    }
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
