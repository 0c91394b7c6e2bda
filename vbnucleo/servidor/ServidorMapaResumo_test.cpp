/*
 * Exercises the summary-map server against day files on disk: creating, rewriting, listing,
 * querying, status updates and searching. A test builds a map as a data object, turns it into the
 * interface record the server takes, writes it, and then checks either the raw disk record or the
 * map read back through the server. The composite key returned by a write links the steps, since
 * rewrites, reads and status updates are addressed by it. Central and local bases follow different
 * rules, so the server is created for one or the other before it is initialised.
 */
#include "vbnucleo/servidor/ServidorMapaResumo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// A map in interface form with its line arrays, freed on destruction.
class MapaPS {
public:
    // The member initialiser zeroes the record before this body runs, so CopiarPara starts from an
    // empty record. The line arrays hanging from it belong to this object until the destructor
    // releases them.
    explicit MapaPS(const CQHDadosMapaResumo& mapa) { mapa.CopiarPara(&dados); }
    ~MapaPS() { CQHDadosMapaResumo::LiberaCopia(dados); }
    // A copy would hold the same array pointers, and both destructors would then release them.
    MapaPS(const MapaPS&) = delete;
    MapaPS& operator=(const MapaPS&) = delete;
    _REG_QH_MAPA_RESUMOPS dados{};
};

class CServidorMapaResumoTeste : public CupomTeste {
protected:
    void SetUp() override {
        CupomTeste::SetUp();
        DefineMestre(0, 0);
    }
    // Writes the viewing limits into master record 0. The limits are months as yyyymm, as the
    // DateWindow rows show, and 0 means no limit. SetUp stores 0, 0 so that searches start out
    // unrestricted by the master.
    void DefineMestre(uint32_t inicial, uint32_t final) {
        CQHDadosMestre mestre;
        mestre.SetDataVisualizacaoInicial(inicial);
        mestre.SetDataVisualizacaoFinal(final);
        Acesso().DefineRegistro(0, mestre);
    }
    // Each call gives a separate server object, so one test can address the local and the central
    // base side by side. The base is chosen before Inicializa runs. EXPECT is used because the
    // ASSERT macros cannot appear in a function that returns a value.
    std::unique_ptr<CServidorMapaResumo> ServidorMapa(bool local = false) {
        auto servidor = std::make_unique<CServidorMapaResumo>();
        servidor->SetBaseLocal(local);
        EXPECT_EQ(servidor->Inicializa(kEmpresa, kUsuario, 1), 0);
        return servidor;
    }
    // The sample has one ICMS line, one NF line, one counter and no ISSQN line, which the pointer
    // and quantity checks rely on. COOCupomInicial is deliberately absent here, as the write is
    // expected to fill it.
    static CQHDadosMapaResumo Mapa(uint32_t ecf, uint32_t dia = kDia, uint32_t filial = kFilial) {
        CQHDadosMapaResumo mapa;
        mapa.SetPonteiroECF(ecf);
        mapa.SetPonteiroFilial(filial);
        mapa.SetDataMovimentacao(dia);
        mapa.SetCRZ(40);
        mapa.SetCOOReducaoZ(1234);
        mapa.SetOrigem(1);
        mapa.SetVendaBruta(Moeda(990000));
        CQHDadosMapaResumoTotalizador t;
        t.SetValor(Moeda(500000));
        t.SetAliquota(Moeda(170000));
        t.SetTipo(6);
        t.SetDescricao("TRIBUTADO DEZESSETE POR CENTO");
        mapa.AdicionaTotalizadorICMS(t);
        // The same line object is reused, so the NF line keeps the value, rate and type of the
        // ICMS line and differs only in its description.
        t.SetDescricao("SANGRIA");
        mapa.AdicionaTotalizadorNF(t);
        CQHDadosMapaResumoContador c;
        c.SetValor(7);
        c.SetTipo(3);
        mapa.AdicionaContador(c);
        return mapa;
    }
    // Key 0 stores a new map, even when the same printer and day already have one; another key
    // rewrites the map it names. A failed write is reported but does not stop the test, and the
    // returned key then may be 0.
    uint64_t GravaMapa(CServidorMapaResumo& servidor, const CQHDadosMapaResumo& mapa,
                       uint64_t chave = 0) {
        MapaPS ps(mapa);
        uint64_t gravada = 0;
        EXPECT_EQ(servidor.Grava(chave, ps.dados, &gravada), 0);
        return gravada;
    }
    // Reads the header straight from the day file, bypassing the server, so a check sees what was
    // really stored. Positions count from 1 within each day's file.
    REG_QH_MAPA_RESUMO CabecalhoMapa(uint32_t posicao, uint32_t dia = kDia, bool local = false) {
        return Le<REG_QH_MAPA_RESUMO>(ArquivoDia("QHMRCAB", dia, local), posicao);
    }
    CQHDadosMapaResumo LeMapa(CServidorMapaResumo& servidor, uint64_t chave,
                              uint16_t flags = 0xFFFF) {
        _REG_QH_MAPA_RESUMOPS ps{};
        EXPECT_EQ(servidor.LePonteiros(1, &chave, &ps, flags), 0);
        CQHDadosMapaResumo mapa;
        mapa.CopiarDe(&ps);
        // CopiarDe must come first: the arrays filled by LePonteiros are released here, and the
        // data object is what survives.
        CQHDadosMapaResumo::LiberaCopia(ps);
        return mapa;
    }
    std::vector<uint64_t> Busca(CServidorMapaResumo& servidor,
                                const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro) {
        _REG_QH_LISTA_CHAVE_COMPOSTAPS lista{};
        EXPECT_EQ(servidor.BuscaPonteiros(filtro, &lista), 0);
        // The keys are copied out before LiberaLista releases the array. With Quantidade 0 the
        // range is empty and so is the vector.
        std::vector<uint64_t> v(lista.Lista, lista.Lista + lista.Quantidade);
        LiberaLista(&lista);
        return v;
    }
};

}  // namespace

TEST_F(CServidorMapaResumoTeste, StoresAndReadsAMapWithItsLines) {
    auto servidor = ServidorMapa();
    CQHDadosMapaResumo mapa = Mapa(kECF);
    // Sent as 0 on purpose: a write on the central base marks the map as central by itself, so the
    // stored header is expected to hold 1.
    mapa.SetIntegradoBaseCentral(0);
    MapaPS ps(mapa);
    // A full description has no terminator.
    std::memcpy(ps.dados.ListaTotalizadorICMS[0].Descricao, "TRIBUTADO 17 PORCENT", 20);
    uint64_t chave = 0;
    ASSERT_EQ(servidor->Grava(0, ps.dados, &chave), 0);
    EXPECT_EQ(chave, CServidorMapaResumo::ChaveMapa(kDia, 1));
    EXPECT_EQ(CQHChaveComposta::GetModulo(chave), 513);
    EXPECT_EQ(CQHChaveComposta::GetTipo(chave), TipoChaveDiaria);

    const REG_QH_MAPA_RESUMO reg = CabecalhoMapa(1);
    EXPECT_EQ(reg.IntegradoBaseCentral, 1);
    // Taken from the COO of the Z reduction (1234), because the map sent carried no initial COO.
    EXPECT_EQ(reg.COOCupomInicial, 1234u);
    // ICMS and NF lines share one file, so the ICMS run takes record 1 and the NF run record 2. A
    // pointer of 0 stands for a group without lines, here ISSQN.
    EXPECT_EQ(reg.PonteiroTotalizadorICMS, 1u);
    EXPECT_EQ(reg.PonteiroTotalizadorISSQN, 0u);
    EXPECT_EQ(reg.PonteiroTotalizadorNF, 2u);
    EXPECT_EQ(reg.QuantidadeContador, 1u);
    CQHGeradorMD5 md5;
    EXPECT_TRUE(md5.VerificaMD5Registro(&reg, sizeof reg));
    const auto linha = Le<REG_QH_MAPA_RESUMO_TOTALIZADOR>(ArquivoDia("QHMRTOT", kDia), 1);
    // The length is given explicitly because the 20 bytes fill the field and leave no room for a
    // terminator.
    EXPECT_EQ(std::string(linha.Descricao, 20), "TRIBUTADO 17 PORCENT");

    const CQHDadosMapaResumo lido = LeMapa(*servidor, chave);
    EXPECT_EQ(lido.GetChaveCompostaMapaResumo(), chave);
    EXPECT_EQ(lido.GetCOOCupomInicial(), 1234u);
    EXPECT_EQ(lido.GetVendaBruta().int64, 990000);
    ASSERT_EQ(lido.GetQuantidadeTotalizadorICMS(), 1);
    EXPECT_EQ(lido.GetRefTotalizadorICMS(0).GetAliquota().int64, 170000);
    EXPECT_EQ(lido.GetQuantidadeTotalizadorISSQN(), 0);
    ASSERT_EQ(lido.GetQuantidadeTotalizadorNF(), 1);
    EXPECT_EQ(lido.GetRefTotalizadorNF(0).GetDescricao(), "SANGRIA");
    ASSERT_EQ(lido.GetQuantidadeContador(), 1);
    EXPECT_EQ(lido.GetRefContador(0).GetValor(), 7u);
    // The flags choose which line groups are loaded: with 1 the counters stay out, although the
    // stored header counts one.
    EXPECT_EQ(LeMapa(*servidor, chave, 1).GetQuantidadeContador(), 0);

    // Handed to the ERP once, fiscal and accounting.
    EXPECT_EQ(Acesso().Chamadas("GeraIntegracaoMapaResumo"), 1);
    EXPECT_EQ(servidor->FuncaoGenerica(1, {}, nullptr), E_NOTIMPL);
}

TEST_F(CServidorMapaResumoTeste, OnALocalBaseTheMapIsNotCentralNorHandedOver) {
    auto servidor = ServidorMapa(true);
    CQHDadosMapaResumo mapa = Mapa(kECF);
    // The opposite of the central case: the caller claims the map is central, and the local write
    // must still store 0.
    mapa.SetIntegradoBaseCentral(1);
    const uint64_t chave = GravaMapa(*servidor, mapa);
    EXPECT_EQ(CabecalhoMapa(1, kDia, true).IntegradoBaseCentral, 0);
    EXPECT_EQ(LeMapa(*servidor, chave).GetIntegradoBaseCentral(), 0);
    EXPECT_EQ(Acesso().Chamadas("GeraIntegracaoMapaResumo"), 0);

    T_Lista<CQHDadosMapaResumo> lista;
    // Reading the map back gives an entry that carries its composite key, which a freshly built
    // map would not have.
    CQHDadosMapaResumo subiu = LeMapa(*servidor, chave);
    subiu.SetIntegradoBaseCentral(1);
    lista.Adiciona(subiu);
    EXPECT_EQ(servidor->SetIntegracaoBaseServidor(&lista), 0);
    EXPECT_EQ(CabecalhoMapa(1, kDia, true).IntegradoBaseCentral, 1);
    // Marking maps as sent belongs to a local base and GravaLista to the central one. Each refuses
    // the wrong base with QH_E_TIPO_BASE, the latter even for an empty list.
    EXPECT_EQ(ServidorMapa()->SetIntegracaoBaseServidor(&lista), QH_E_TIPO_BASE);
    EXPECT_EQ(servidor->GravaLista(0, nullptr, nullptr), QH_E_TIPO_BASE);
}

TEST_F(CServidorMapaResumoTeste, RewriteRules) {
    auto servidor = ServidorMapa();
    // The origin already stored decides what a rewrite does to the fiscal and accounting marks:
    // with 0 they are cleared, with 1 they survive. The replacement map has origin 1 in both
    // cases, so the result cannot come from the incoming value.
    struct Caso {
        uint8_t origemGravada;
        uint8_t fiscalEsperado;
    } casos[] = {{0, 0}, {1, 1}};
    uint32_t posicao = 0;
    for (const Caso& c : casos) {
        CQHDadosMapaResumo mapa = Mapa(kECF);
        mapa.SetOrigem(c.origemGravada);
        mapa.SetIntegradoFiscal(1);
        mapa.SetIntegradoContabil(1);
        mapa.SetIntegradoEstoque(1);
        mapa.SetChaveCompostaIntegracao(55);
        const uint64_t chave = GravaMapa(*servidor, mapa);
        ++posicao;
        // Printer, day and branch all differ from the stored map, yet a rewrite must keep the
        // stored ones, and the key with them. CRZ is ordinary content and does change, from 40 to
        // 41.
        CQHDadosMapaResumo nova = Mapa(9, 20261201, 2);
        nova.SetIntegradoEstoque(0);
        nova.SetChaveCompostaIntegracao(0);
        nova.SetCRZ(41);
        EXPECT_EQ(GravaMapa(*servidor, nova, chave), chave);
        const REG_QH_MAPA_RESUMO reg = CabecalhoMapa(posicao);
        EXPECT_EQ(reg.PonteiroECF, kECF);
        EXPECT_EQ(reg.PonteiroFilial, kFilial);
        EXPECT_EQ(reg.DataMovimentacao, kDia);
        EXPECT_EQ(reg.CRZ, 41u);
        EXPECT_EQ(reg.ChaveCompostaIntegracao, 55u);
        EXPECT_EQ(reg.IntegradoEstoque, 1);
        EXPECT_EQ(reg.IntegradoFiscal, c.fiscalEsperado) << int(c.origemGravada);
        EXPECT_EQ(reg.IntegradoContabil, c.fiscalEsperado);
    }
    // Two rewrites: the earlier runs stay, the header points at the newest.
    EXPECT_EQ(Quantidade<REG_QH_MAPA_RESUMO_TOTALIZADOR>(ArquivoDia("QHMRTOT", kDia)), 8u);
    // Each write appends two lines: records 1-2 and 3-4 for the first map, 5-6 and 7-8 for the
    // second. The second header therefore points at 7.
    EXPECT_EQ(CabecalhoMapa(2).PonteiroTotalizadorICMS, 7u);
}

TEST_F(CServidorMapaResumoTeste, ListWriteAndQuery) {
    auto servidor = ServidorMapa();
    CQHDadosMapaResumo um = Mapa(kECF), outro = Mapa(4), semECF = Mapa(0);
    MapaPS a(um), b(outro), c(semECF);
    // These are shallow copies, so the line arrays still belong to a, b and c, which must outlive
    // the calls.
    _REG_QH_MAPA_RESUMOPS mapas[3] = {a.dados, b.dados, c.dados};
    // Starting at 9, a value not expected as an answer, shows that the server fills in every
    // entry.
    uint8_t resultados[3] = {9, 9, 9};
    ASSERT_EQ(servidor->GravaLista(3, mapas, resultados), 0);
    EXPECT_EQ(std::vector<uint8_t>(resultados, resultados + 3), (std::vector<uint8_t>{1, 1, 1}));
    // Sending the list again must add nothing: the count stays at 2 and so do the hand-overs, one
    // per map first stored. The map without ECF is answered with 1 but never stored.
    ASSERT_EQ(servidor->GravaLista(3, mapas, resultados), 0);
    EXPECT_EQ(Quantidade<REG_QH_MAPA_RESUMO>(ArquivoDia("QHMRCAB", kDia)), 2u);
    EXPECT_EQ(Acesso().Chamadas("GeraIntegracaoMapaResumo"), 2);

    // Query mode: the Origem of the stored map, 0 when none, 1 without ECF.
    CQHDadosMapaResumo pergunta = Mapa(kECF);
    // This mark on the first entry turns the call into a query. The other entries do not carry it,
    // yet the absent map of ECF 8 is answered with 0 and not stored.
    pergunta.SetIntegradoEstoque(1);
    CQHDadosMapaResumo ausente = Mapa(8);
    MapaPS p(pergunta), q(ausente);
    _REG_QH_MAPA_RESUMOPS consulta[3] = {p.dados, q.dados, c.dados};
    ASSERT_EQ(servidor->GravaLista(3, consulta, resultados), 0);
    EXPECT_EQ(std::vector<uint8_t>(resultados, resultados + 3), (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(Quantidade<REG_QH_MAPA_RESUMO>(ArquivoDia("QHMRCAB", kDia)), 2u);
}

TEST_F(CServidorMapaResumoTeste, StatusUpdateGoesOnButReportsTheFirstFailure) {
    auto servidor = ServidorMapa();
    const uint64_t chave = GravaMapa(*servidor, Mapa(kECF));
    _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS status[3]{};
    status[0].ChaveCompostaMapaResumo = CServidorMapaResumo::ChaveMapa(kDia, 9);  // past the end
    status[1].ChaveCompostaMapaResumo = chave;
    status[1].ChaveCompostaIntegracao = 77;
    status[1].AlteraIntegradoFinanceiro = 1;
    status[1].IntegradoFinanceiro = 1;
    status[1].IntegradoEstoque = 1;  // not asked to change
    status[2].ChaveCompostaMapaResumo = 0;
    // The bad first entry gives the negative status, but the valid second entry is still applied.
    // The integration key changes without a flag of its own, while IntegradoEstoque stays 0
    // because its change flag is not set.
    EXPECT_LT(servidor->AtualizaStatusIntegracao(3, status), 0);
    const REG_QH_MAPA_RESUMO reg = CabecalhoMapa(1);
    EXPECT_EQ(reg.ChaveCompostaIntegracao, 77u);
    EXPECT_EQ(reg.IntegradoFinanceiro, 1);
    EXPECT_EQ(reg.IntegradoEstoque, 0);
    EXPECT_EQ(servidor->AtualizaStatusIntegracao(1, &status[1]), 0);
}

TEST_F(CServidorMapaResumoTeste, SearchFilterAndDateWindow) {
    auto servidor = ServidorMapa();
    const uint64_t a = GravaMapa(*servidor, Mapa(kECF, 20261210));
    CQHDadosMapaResumo b = Mapa(4, 20261211);
    const uint64_t kb = GravaMapa(*servidor, b);
    GravaMapa(*servidor, Mapa(5, 20261211, 3));  // branch not in the company
    _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS s{};
    s.ChaveCompostaMapaResumo = kb;
    s.AlteraIntegradoFiscal = 1;
    s.IntegradoFiscal = 1;
    ASSERT_EQ(servidor->AtualizaStatusIntegracao(1, &s), 0);

    struct Caso {
        const char* nome;
        void (*ajusta)(_REG_QH_FILTRO_MAPA_RESUMOPS&);
        std::vector<uint64_t> esperado;
    };
    // IntegracaoPendente is a set of bits: 1 central, 2 fiscal, 4 accounting. With 6 both must be
    // pending, so b, already marked fiscal, drops out. Bit 1 finds nothing because central writes
    // are already marked. The starting key is inclusive, as b is found from its own key.
    const Caso casos[] = {
        {"all", [](_REG_QH_FILTRO_MAPA_RESUMOPS&) {}, {a, kb}},
        {"ECF", [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) { f.PonteiroECF = 4; }, {kb}},
        {"day", [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) { f.DataInicial = 20261211; }, {kb}},
        {"tree view window",
         [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) { f.DataTreeViewFinal = 20261210; },
         {a}},
        {"fiscal pending", [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) { f.IntegracaoPendente = 2; }, {a}},
        {"fiscal and accounting pending",
         [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) { f.IntegracaoPendente = 6; },
         {a}},
        {"central pending", [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) { f.IntegracaoPendente = 1; }, {}},
        {"key from b",
         [](_REG_QH_FILTRO_MAPA_RESUMOPS& f) {
             f.ChaveInicial = CServidorMapaResumo::ChaveMapa(20261211, 1);
         },
         {kb}},
    };
    for (const Caso& c : casos) {
        // A fresh filter per case keeps one case's criteria out of the next. The vectors are
        // compared in order, so the search must also return the earlier day first.
        _REG_QH_FILTRO_MAPA_RESUMOPS f{};
        c.ajusta(f);
        EXPECT_EQ(Busca(*servidor, f), c.esperado) << c.nome;
    }
    _REG_QH_LISTA_MAPA_RESUMOPS lista{};
    ASSERT_EQ(servidor->BuscaMapaResumo({}, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_EQ(lista.Lista[1].ChaveCompostaMapaResumo, kb);
    EXPECT_EQ(lista.Lista[1].QuantidadeTotalizadorICMS, 1u);
    LiberaListaMapaResumo(&lista);
}

TEST_F(CServidorMapaResumoTeste, DateWindow) {
    auto servidor = ServidorMapa();
    // The start is the latest of the given lower limits and the end the earliest of the upper
    // ones, with 0 ignored: 20240301 and 20240201 give 20240201. Master months widen to whole
    // days, so 202402 ends on 20240229. Without limits the window runs from 20120101 to 99991231.
    struct Caso {
        uint32_t inicial, treeInicial, final, treeFinal, mestreInicial, mestreFinal;
        uint32_t inicio, fim;
    } casos[] = {
        {20240105, 20240110, 20240301, 0, 0, 0, 20240110, 20240301},
        {0, 20240110, 20240301, 20240201, 0, 0, 20240110, 20240201},
        {0, 0, 0, 0, 202401, 202402, 20240101, 20240229},
        {0, 0, 0, 0, 0, 202312, 20120101, 20231231},
        {0, 0, 0, 0, 0, 0, 20120101, 99991231},
    };
    for (const Caso& c : casos) {
        // The master changes while the server stays initialised, so GetDataFiltro must see the new
        // limits on its next call.
        DefineMestre(c.mestreInicial, c.mestreFinal);
        _REG_QH_FILTRO_MAPA_RESUMOPS f{};
        f.DataInicial = c.inicial;
        f.DataTreeViewInicial = c.treeInicial;
        f.DataFinal = c.final;
        f.DataTreeViewFinal = c.treeFinal;
        uint32_t inicio = 0, fim = 0;
        ASSERT_EQ(servidor->GetDataFiltro(f, &inicio, &fim), 0);
        EXPECT_EQ(inicio, c.inicio);
        EXPECT_EQ(fim, c.fim);
    }
}

// The printer's clock ahead of the machine's (today 14/12/2026).
TEST_F(CServidorMapaResumoTeste, AMapOfADayAfterTodayIsFound) {
    auto servidor = ServidorMapa();
    const uint64_t chave = GravaMapa(*servidor, Mapa(kECF, 20270301));
    // An empty filter leaves the end of the window open rather than stopping at today, which is
    // why the later day file is still reached.
    EXPECT_EQ(Busca(*servidor, {}), std::vector<uint64_t>{chave});
}
