// vb_telas_relatorios_dia: the report screens' logic over one movement day,
// run as a till or launcher runs it against the server program: logged in
// over the channel, the screens' logic on that connection, the ERP's
// library loaded in this process. Reads VB_REGISTRY's settings; the
// password is the first line of standard input.
//   vb_telas_relatorios_dia EMPRESA APELIDO cupons DIA
//     The coupons-issued report of the branch and day through the report
//     factory (the ERP's identification) and the filter's logic (record,
//     checks, legal name, server, report program). The report program is
//     not started: "INICIO" and its argument vector, tab-separated.
//   vb_telas_relatorios_dia EMPRESA APELIDO totalizadores DIA CAIXA FILIAL
//     The totalisers dialog's search of the day for that selection:
//     "FORMA <pointer> <description>" for every payment form, then
//     "LINHA <subtracts> <ten-thousandths> <description>" per row in the
//     grid's order and "TOTAL <ten-thousandths> <the total's text>".
//   vb_telas_relatorios_dia EMPRESA APELIDO posicao CLIENTE
//     The financial position dialog's read of the customer of that code:
//     "TITULO" and each titles-grid column's text, tab-separated, per title.
// Every message box shown: "CAIXA <number> <text>". Ends 0 when the run
// got that far, 1 on a failure before it.
// Only for tests over a copy of a site: the user is first given the
// coupons-issued report's right (the demo users lack it).

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Apresentador.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "test/support/dia_fiscal/LoginDia.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"
#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"
#include "vbtelas/menufiscal/LogicaPosicaoFinanceira.h"
#include "vbtelas/menufiscal/LogicaRelatorio.h"
#include "vbtelas/menufiscal/LogicaTotalizadores.h"
#include "vbtelas/menufiscal/QHGridTituloPosicaoFinanceira.h"
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"

namespace {

constexpr uint32_t kFilial = 1;

class ApresentadorSaida : public Apresentador {
public:
    int Mostra(const CaixaMensagem& caixa) override {
        std::printf("CAIXA %d %s\n", caixa.numero, caixa.texto.c_str());
        std::fflush(stdout);
        return BotaoPadrao(caixa.estilo);
    }
};

// The filter dialog of a kind without its window: what its OK does with
// the values typed (the day and the branch).
class FiltroSemJanela : public CQHRelatoriosFactory::Dialogo {
public:
    FiltroSemJanela(const LinhaFiltroRelatorio& linha, uint32_t dia) : m_linha(linha), m_dia(dia) {}
    std::string GetComponente() override { return m_linha.codigo; }
    std::string GetTituloRelatorio() override { return m_linha.titulo; }
    int GetTipoLinhaSubordinada() override { return m_linha.linhaSubordinada; }
    void SetCodigoRelatorio(const std::string& codigo) override { m_codigo = codigo; }
    void SetFlagFabrica(bool flag) override { m_flag = flag; }
    int Mostra(CQHBufferDados* conexoes, const std::string& empresa, uint32_t usuario,
               int32_t sessao) override {
        CQHBaseParaRotinas dono;
        dono.Inicializa(empresa, usuario, sessao);
        dono.SetConexoes(conexoes);
        ValoresFiltro v;
        v[CampoFiltro::DataInicial] = m_dia;
        v[CampoFiltro::DataFinal] = m_dia;
        v[CampoFiltro::Filial] = kFilial;
        const std::vector<uint8_t> filtro = LogicaFiltroRelatorio::MontaFiltro(m_linha, v);
        if (const RecusaFiltro r = LogicaFiltroRelatorio::Valida(m_linha, v); r.mensagem != 0) {
            std::printf("RECUSA %d\n", r.mensagem);
            return IDCANCEL;
        }
        const int inicio =
            LogicaFiltroRelatorio::EmiteRelatorio(dono, m_linha, filtro, kFilial, m_codigo, m_flag);
        std::printf("EXECUCAO %d\n", inicio);
        return IDOK;
    }

private:
    const LinhaFiltroRelatorio& m_linha;
    uint32_t m_dia;
    std::string m_codigo;
    bool m_flag = false;
};

int Cupons(CQHBufferDados& conexao, const std::string& empresa, uint32_t usuario, uint32_t dia) {
    CQHDadosUsuarioPermissao p;
    if (conexao.LePermissaoUsuario(usuario, &p) < 0) return 1;
    p.SetPermissao_EmitirRelatorioCuponsEmitidos(1);
    if (conexao.GravaPermissaoUsuario(usuario, &p) < 0) return 1;
    const LinhaFiltroRelatorio* linha =
        LogicaFiltroRelatorio::Linha(CQHRelatoriosFactory::CuponsEmitidos);
    CQHRelatoriosFactory::DefineCriador(
        [&](int) { return std::make_unique<FiltroSemJanela>(*linha, dia); });
    LogicaRelatorio::DefineInicioPrograma([](const std::vector<std::string>& argumentos) {
        std::string linha = "INICIO";
        for (const auto& a : argumentos) linha += "\t" + a;
        std::printf("%s\n", linha.c_str());
        return 0;
    });
    CQHRelatoriosFactory fabrica;
    fabrica.Inicializa(empresa, usuario, 0);
    fabrica.SetConexoes(&conexao);
    fabrica.CriaRelatorio(CQHRelatoriosFactory::CuponsEmitidos, false);
    return 0;
}

int Totalizadores(CQHBufferDados& conexao, uint32_t dia, uint32_t caixa, uint32_t filial) {
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS f{};
    f.IncluirNaoUtilizadasECF = 1;
    T_Lista<CQHDadosFormaPagto> formas;
    if (conexao.BuscaFormasPagto(f, &formas) < 0) return 1;
    for (int i = 0; i < formas.GetQuantidade(); ++i)
        std::printf("FORMA %u %s\n", formas.GetRef(i).GetPonteiroFormaPagto(),
                    formas.GetRef(i).GetDescricao().c_str());
    T_Lista<REG_VBTELAS_TOTALIZADOR> linhas;
    CY total{};
    LogicaTotalizadores::Carrega(conexao, dia, {caixa, filial}, linhas, total);
    for (int i = 0; i < linhas.GetQuantidade(); ++i) {
        const REG_VBTELAS_TOTALIZADOR& l = linhas.GetRef(i);
        std::printf("LINHA %d %lld %s\n", l.Subtrai, static_cast<long long>(l.Valor.int64),
                    LogicaTotalizadores::Descricao(l).c_str());
    }
    std::printf("TOTAL %lld %s\n", static_cast<long long>(total.int64),
                LogicaTotalizadores::TextoTotal(total).c_str());
    return 0;
}

int Posicao(CQHBufferDados& conexao, const std::string& empresa, uint32_t usuario,
            const std::string& codigo) {
    CQHDadosCliente cliente;
    if (conexao.ExisteCliente(codigo, &cliente) < 0 || cliente.GetPonteiroCliente() == 0) return 1;
    LogicaPosicaoFinanceira logica(
        LogicaPosicaoFinanceira::LeitorServidor(empresa, usuario, 0, false));
    if (logica.SaiDoCliente(cliente.GetPonteiroCliente()) !=
        LogicaPosicaoFinanceira::Resultado::Lido)
        return 1;
    const auto colunas = CQHGridTituloPosicaoFinanceira::Colunas().size();
    for (int i = 0; i < logica.Titulos().GetQuantidade(); ++i) {
        std::string linha = "TITULO";
        for (size_t c = 0; c < colunas; ++c) {
            std::string texto;
            CQHGridTituloPosicaoFinanceira::TextoColuna(conexao, logica.Titulos().GetRef(i),
                                                        static_cast<int>(c), texto);
            linha += "\t" + texto;
        }
        std::printf("%s\n", linha.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const bool cupons = argc == 5 && args[3] == "cupons";
    const bool totais = argc == 7 && args[3] == "totalizadores";
    const bool posicao = argc == 5 && args[3] == "posicao";
    uint32_t dia = 0, caixa = 0, filial = 0;
    if ((!cupons && !totais && !posicao) || !CodigoEmpresaValido(args[1]) ||
        (!posicao && (std::sscanf(argv[4], "%8u", &dia) != 1 || dia < 19000101)) ||
        (totais &&
         (std::sscanf(argv[5], "%u", &caixa) != 1 || std::sscanf(argv[6], "%u", &filial) != 1))) {
        std::fprintf(stderr,
                     "vb_telas_relatorios_dia: EMPRESA APELIDO cupons DIA | "
                     "EMPRESA APELIDO totalizadores DIA CAIXA FILIAL | "
                     "EMPRESA APELIDO posicao CLIENTE\n");
        return 2;
    }
    const std::string empresa = args[1];
    ApresentadorSaida apresentador;
    Apresentador::Define(&apresentador);
    RegistraBackEndsRemotos();
    CQHBufferDados conexao;
    const uint32_t ponteiro = EntraDia(conexao, empresa, args[2], "vb_telas_relatorios_dia");
    if (ponteiro == 0) return 1;
    const int r = cupons    ? Cupons(conexao, empresa, ponteiro, dia)
                  : posicao ? Posicao(conexao, empresa, ponteiro, args[4])
                            : Totalizadores(conexao, dia, caixa, filial);
    std::fflush(stdout);
    Apresentador::Define(nullptr);
    return r;
}
