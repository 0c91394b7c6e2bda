// The summary-map print: the request built from a day's maps and the
// branch's printers, as the ERP library receives it, and the report
// numbers kept per day and branch.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

// The maps, the requests and the expected form all use this day; the form shows it as 10/12/2026.
constexpr uint32_t kDia = 20261210;

// Three printers of the branch, tills 1 to 3; their control records exist.
class CFachadaTresECFs : public CQHBufferDados {
public:
    explicit CFachadaTresECFs(uint32_t filial) : m_filial(filial) {}
    long BuscaEmissorECF(const _REG_QH_FILTRO_EMISSOR_ECFPS& filtro,
                         T_Lista<CQHDadosEmissorECF>* lista, uint8_t) override {
        // The filter is recorded, not applied: the three printers come back for whatever branch is
        // asked, and the test checks the recorded branch instead.
        buscas.push_back(filtro.PonteiroFilial);
        for (uint32_t i = 1; i <= 3; ++i) lista->Adiciona(Emissor(i));
        return 0;
    }
    long LeBufferEmissorECF(uint32_t numero, CQHDadosEmissorECF* emissor, uint8_t) override {
        if (numero < 1 || numero > 3) return QH_E_REGISTRO_INVALIDO;
        *emissor = Emissor(numero);
        return 0;
    }
    // Fails only for the serial held in semControle, which lets a test break one printer. The
    // record itself is left as the caller passed it.
    long LeControleECF(const std::string& serie, CQHDadosControleEmissorECF*) override {
        return serie == semControle ? QH_E_REGISTRO_INVALIDO : 0;
    }
    CQHDadosEmissorECF Emissor(uint32_t i) const {
        CQHDadosEmissorECF e;
        e.SetPonteiroECF(i);
        e.SetPonteiroFilial(m_filial);
        e.SetNroCaixa(static_cast<uint16_t>(i));
        e.SetNumeroSerial("ECF" + std::to_string(i));
        return e;
    }
    std::vector<uint32_t> buscas;
    std::string semControle;

private:
    uint32_t m_filial;
};

// Keeps a copy of each request the library would print.
struct LinhaCapturada {
    REG_VQQH_IMPRESSAO_MAPA_RESUMO_ECF_V01 linha;
    // Rates are copied out as pairs, so the tests do not read them through the request's own line
    // once the print call is over.
    std::vector<std::pair<int64_t, int64_t>> aliquotas;
};
struct PedidoCapturado {
    REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01 cabecalho;
    std::vector<LinhaCapturada> linhas;
};
// Global because the factory creates a new capture object for each use and the tests have no
// handle on it. SetUp empties it, so that no test sees another's requests.
std::vector<PedidoCapturado> g_pedidos;

class CImpressaoCaptura : public IImpressaoVelmo {
public:
    bool Inicializa(const CQHDadosInicializa&, CQHDadosErro*) override { return true; }
    bool ImprimeDAV(const void*, std::string*, CQHDadosErro*) override { return false; }
    bool ImprimeMapaResumo(const void* pedido, std::string* resposta, CQHDadosErro*) override {
        const auto* p = static_cast<const REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01*>(pedido);
        // Header, lines and rates are all copied while the request is in hand; tests read linhas,
        // not the lines reachable from cabecalho.
        PedidoCapturado c{*p, {}};
        for (uint32_t i = 0; i < p->QuantidadeLinhas; ++i) {
            LinhaCapturada l{p->Linhas[i], {}};
            for (uint32_t a = 0; a < l.linha.QuantidadeAliquotas; ++a) {
                l.aliquotas.emplace_back(l.linha.Aliquotas[a].Aliquota, l.linha.Aliquotas[a].Valor);
            }
            c.linhas.push_back(l);
        }
        g_pedidos.push_back(c);
        *resposta = "impresso";
        return true;
    }
};

class CServidorMapaResumoImpressao : public IntegracaoTeste {
protected:
    void SetUp() override {
        IntegracaoTeste::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        g_pedidos.clear();
        filial_ = Filial();
        mapa_.SetBaseLocal(false);
        ASSERT_EQ(mapa_.Inicializa(kEmpresa, 1, 1), 0);
        fachada3_ = std::make_unique<CFachadaTresECFs>(filial_);
        // The three-printer facade is started here but attached only around a print, so GravaMapa
        // works with the connections mapa_ got from its own start.
        ASSERT_EQ(fachada3_->Inicializa(DadosInicializa(kEmpresa, 1, 1), false), 0);
    }
    void TearDown() override {
        // RefusalsLeaveNothingPrinted ends with fachada3_ still attached. It is declared after
        // mapa_ and so destroyed first, which makes detaching here necessary.
        mapa_.SetConexoes(nullptr);
        IntegracaoTeste::TearDown();
    }

    // A map of the day for printer ecf with its ICMS lines {rate %, value}.
    void GravaMapa(uint32_t ecf, const std::vector<std::pair<int64_t, int64_t>>& linhas) {
        CQHDadosMapaResumo m;
        m.SetPonteiroECF(ecf);
        m.SetPonteiroFilial(filial_);
        m.SetDataMovimentacao(kDia);
        // Each figure is derived from the printer's number so that a swapped line shows: printer 2
        // gets CRZ 42, coupons 200 to 209 and net sales of 2000000.
        m.SetCRZ(40 + ecf);
        m.SetCOOCupomInicial(100 * ecf);
        m.SetCOOCupomFinal(100 * ecf + 9);
        m.SetVendaLiquida(Moeda(1000000 * ecf));
        m.SetTotalizadorGeral(Moeda(99990000));
        uint8_t seq = 1;
        for (const auto& [aliquota, valor] : linhas) {
            CQHDadosMapaResumoTotalizador t;
            t.SetTipo(CQHDadosMapaResumoTotalizador::kAliquotaICMS);
            t.SetSequencia(seq++);
            // Rates and amounts carry four decimal places: 7 % is stored as 70000, and 500000 is
            // 50,00. Callers give the rate as a whole percentage and the value already scaled.
            t.SetAliquota(Moeda(aliquota * 10000));
            t.SetValor(Moeda(valor));
            m.AdicionaTotalizadorICMS(t);
        }
        _REG_QH_MAPA_RESUMOPS ps{};
        m.CopiarPara(&ps);
        uint64_t chave = 0;
        // EXPECT and not ASSERT, so that a failed write still goes on to LiberaCopia, which
        // releases what CopiarPara put into ps.
        EXPECT_EQ(mapa_.Grava(0, ps, &chave), 0);
        CQHDadosMapaResumo::LiberaCopia(ps);
    }

    // With aliquotas at 0 the printed lines come out with five rate columns; another value sets
    // the number of columns.
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS Controle(uint16_t aliquotas = 0,
                                                  uint8_t somenteComMapa = 0) {
        _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS c{};
        c.DataMovimentacao = kDia;
        c.NumeroRelatorio = 12;
        c.PonteiroFilial = filial_;
        c.QuantidadeAliquotas = aliquotas;
        c.SomenteECFsComMapa = somenteComMapa;
        return c;
    }

    long ImprimeCapturando(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& c) {
        // Installed before each print, so a capture run does not depend on the factory an earlier
        // test left behind.
        DefineFabricaImpressaoVelmo([] { return std::make_unique<CImpressaoCaptura>(); });
        mapa_.SetConexoes(fachada3_.get());
        std::string resposta;
        const long r = mapa_.ImprimeMapaResumo(c, &resposta);
        mapa_.SetConexoes(nullptr);
        return r;
    }

    using Colunas = std::vector<std::pair<int64_t, int64_t>>;
    // Brings a whole percentage to the stored scale: P(18) is 180000.
    static constexpr int64_t P(int64_t percentual) { return percentual * 10000; }

    uint32_t filial_ = 0;
    CServidorMapaResumo mapa_;
    std::unique_ptr<CFachadaTresECFs> fachada3_;
};

TEST_F(CServidorMapaResumoImpressao, LinesColumnsAndTheIcmsDebit) {
    // Printer 1: 7 % and 18 % (and a rate with nothing sold); printer 2: 12 %;
    // printer 3 has no map of the day.
    GravaMapa(1, {{7, 500000}, {25, 0}, {18, 1000000}});
    // With printer 1 this makes 7, 12 and 18 % the day's rates. The 25 % rate sold nothing and
    // takes no column.
    GravaMapa(2, {{12, 300000}});
    ASSERT_EQ(ImprimeCapturando(Controle()), 0);
    ASSERT_EQ(g_pedidos.size(), 1u);
    const PedidoCapturado& p = g_pedidos[0];
    EXPECT_EQ(p.cabecalho.NumeroRelatorio, 12u);
    EXPECT_EQ(std::string(p.cabecalho.Data, 10), "10/12/2026");
    EXPECT_EQ(std::string(p.cabecalho.DataImpressao), "Data de impressão: 14/12/2026");
    EXPECT_EQ(fachada3_->buscas, std::vector<uint32_t>{filial_});
    // Three printers and the total line; printer 3 is listed although it has no map, because the
    // request does not ask for printers with a map only.
    ASSERT_EQ(p.cabecalho.QuantidadeLinhas, 4u);
    ASSERT_EQ(p.linhas.size(), 4u);

    struct Caso {
        // Till 0 marks the total line, as the printers' tills start at 1.
        uint32_t caixa;
        int64_t icms;
        Colunas colunas;
    };
    const Caso casos[] = {
        // 50,00 x 7 % + 100,00 x 18 % = 21,50; 12 % of the day added empty.
        {1, 215000, {{P(7), 500000}, {P(12), 0}, {P(18), 1000000}, {0, 0}, {0, 0}}},
        {2, 36000, {{P(7), 0}, {P(12), 300000}, {P(18), 0}, {0, 0}, {0, 0}}},
        {3, 0, {{P(7), 0}, {P(12), 0}, {P(18), 0}, {0, 0}, {0, 0}}},
        // The total line.
        {0, 251000, {{P(7), 500000}, {P(12), 300000}, {P(18), 1000000}, {0, 0}, {0, 0}}},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& l = p.linhas[i];
        EXPECT_EQ(l.linha.NroCaixa, casos[i].caixa);
        EXPECT_EQ(l.linha.ValorICMS, casos[i].icms);
        EXPECT_EQ(l.linha.QuantidadeAliquotas, 5u);
        EXPECT_EQ(l.aliquotas, casos[i].colunas);
    }
    // Printer lines carry the map; the total sums all but the Grand Total.
    EXPECT_EQ(p.linhas[0].linha.CRZ, 41u);
    EXPECT_EQ(p.linhas[1].linha.COOCupomFinal, 209u);
    EXPECT_EQ(p.linhas[0].linha.TotalizadorGeral, 99990000);
    EXPECT_EQ(p.linhas[2].linha.VendaLiquida, 0);
    // 1000000 from printer 1 and 2000000 from printer 2; printer 3 adds nothing.
    EXPECT_EQ(p.linhas[3].linha.VendaLiquida, 3000000);
    EXPECT_EQ(p.linhas[3].linha.TotalizadorGeral, 0);
    EXPECT_EQ(p.linhas[3].linha.CRZ, 0u);
}

TEST_F(CServidorMapaResumoImpressao, OnlyPrintersWithAMapAndFewColumns) {
    GravaMapa(1, {{7, 500000}, {18, 1000000}, {25, 200000}});
    GravaMapa(2, {{12, 300000}});
    // Two columns and only printers with a map, so printer 3 drops out and three lines remain: two
    // printers and the total.
    ASSERT_EQ(ImprimeCapturando(Controle(2, 1)), 0);
    ASSERT_EQ(g_pedidos.size(), 1u);
    const PedidoCapturado& p = g_pedidos[0];
    ASSERT_EQ(p.linhas.size(), 3u);
    // Printer 1 stops adding at two entries: 25 % is neither shown nor
    // counted in its debit or in the day's sums.
    EXPECT_EQ(p.linhas[0].aliquotas, (Colunas{{P(7), 500000}, {P(18), 1000000}}));
    // 3,50 for 7 % and 18,00 for 18 %. Had the 25 % on 20,00 counted, the debit would be 265000.
    EXPECT_EQ(p.linhas[0].linha.ValorICMS, 215000);
    EXPECT_EQ(p.linhas[1].aliquotas, (Colunas{{P(7), 0}, {P(12), 300000}}));
    // The day's table keeps the rates it meets first in its order.
    EXPECT_EQ(p.linhas[2].aliquotas, (Colunas{{P(7), 500000}, {P(12), 300000}}));
}

TEST_F(CServidorMapaResumoImpressao, RefusalsLeaveNothingPrinted) {
    GravaMapa(1, {{7, 500000}});
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS semFilial = Controle();
    semFilial.PonteiroFilial = 0;
    EXPECT_EQ(ImprimeCapturando(semFilial), E_FAIL);
    // Left without Inicializa on purpose, to show that the state of the object is checked even
    // when the request is good.
    CServidorMapaResumo parado;
    std::string resposta;
    EXPECT_EQ(parado.ImprimeMapaResumo(Controle(), &resposta), QH_E_NAO_INICIALIZADO);
    // A printer without its control record stops the request.
    fachada3_->semControle = "ECF1";
    EXPECT_EQ(ImprimeCapturando(Controle()), QH_E_REGISTRO_INVALIDO);
    EXPECT_TRUE(g_pedidos.empty());
    // No print binding: the library is missing.
    DefineFabricaImpressaoVelmo(nullptr);
    // Attached by hand because ImprimeCapturando would install the capture factory again and hide
    // the missing library.
    mapa_.SetConexoes(fachada3_.get());
    // Without this the call would stop at the control record of printer 1 and never get as far as
    // the library.
    fachada3_->semControle.clear();
    EXPECT_EQ(mapa_.ImprimeMapaResumo(Controle(), &resposta), QH_E_IMPRESSAO_SEM_BIBLIOTECA);
}

TEST_F(CServidorMapaResumoImpressao, ReportNumbersPerDayAndBranch) {
    const auto Busca = [&](uint32_t dia, uint32_t filial) {
        _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS c = Controle();
        c.DataMovimentacao = dia;
        c.PonteiroFilial = filial;
        // A number that is never stored, so getting 999 back means that the lookup left the field
        // alone.
        c.NumeroRelatorio = 999;
        // EXPECT, because ASSERT returns without a value and cannot be used in a lambda that
        // returns one.
        EXPECT_EQ(mapa_.BuscaNumeroRelatorioMap(&c), 0);
        return c.NumeroRelatorio;
    };
    EXPECT_EQ(Busca(kDia, 1), 999u) << "nothing stored: the caller's number stays";
    // Branch 1 is stored twice, as 7 and then 8, with branch 2 in between; the lookup must keep
    // answering 7.
    for (auto [filial, numero] : {std::pair{1u, 7u}, {2u, 9u}, {1u, 8u}}) {
        _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS c = Controle();
        c.PonteiroFilial = filial;
        c.NumeroRelatorio = numero;
        ASSERT_EQ(mapa_.GravaImpressaoMapaResumo(&c), 0);
    }
    EXPECT_EQ(Busca(kDia, 1), 7u) << "the first printing of the branch";
    EXPECT_EQ(Busca(kDia, 2), 9u);
    EXPECT_EQ(Busca(kDia, 3), 999u);
    EXPECT_EQ(Busca(kDia + 1, 1), 999u);
}

// Through the session's facade, as the print dialog calls it, to the ERP
// stand-in's printer.
TEST_F(CServidorMapaResumoImpressao, TheStandInPrintsTheForm) {
    const uint32_t ecf = Emissor();
    ASSERT_NE(ecf, 0u);
    GravaMapa(ecf, {{7, 500000}, {18, 1000000}});
    // Restricted to printers with a map, so the form depends on the one map written above.
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS c = Controle(0, 1);
    std::string arquivo;
    // On success arquivo names the file the printer wrote, which is then read back and searched
    // for the form's text.
    ASSERT_GE(fachada_.ImprimeMapaResumo(c, &arquivo), 0) << fachada_.GetUltimoErro()->GetHr();
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("Relatorio: 12 Data: 10/12/2026"), std::string::npos) << s.str();
    // The same 215000 as in the capture test, now through the whole path. The two rates used are
    // followed by empty pairs up to five columns.
    EXPECT_NE(s.str().find("ICMS: 215000 Aliquotas: 70000:500000 180000:1000000 0:0 0:0 0:0"),
              std::string::npos)
        << s.str();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM arquivos_gerados WHERE tipo = 'MAPA'"), "1");
    ASSERT_GE(fachada_.GravaImpressaoMapaResumo(&c), 0);
    // Cleared so that the 12 expected below can only come from the stored report number.
    c.NumeroRelatorio = 0;
    ASSERT_GE(fachada_.BuscaNumeroRelatorioMap(&c), 0);
    EXPECT_EQ(c.NumeroRelatorio, 12u);
}

}  // namespace
