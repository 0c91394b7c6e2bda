/*
 * Exercises the operator-change records of the master server against real files in a temporary
 * company base, while the master and printer records it consults are served from memory. Tests
 * write changes through a server, then check the daily files directly or read them back by key or
 * search. A server set as local before Inicializa works on the replicated base, the others on the
 * company's base, and several tests use both to check which calls each one refuses.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorMestreTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

class CServidorMestreTrocaOperador : public ServidorMestreTeste {
protected:
    void SetUp() override {
        ServidorMestreTeste::SetUp();
        // Months of 0 put no limit on a search, so a test that does not care about the master's
        // months sees all days it wrote.
        DefineMestre(0, 0);
    }
    // May be called again after Inicializa: the server reads the master during each search that
    // lacks a first or last day, so the new months apply to the next one.
    void DefineMestre(uint32_t inicial, uint32_t final) {
        CQHDadosMestre mestre;
        mestre.SetDataVisualizacaoInicial(inicial);
        mestre.SetDataVisualizacaoFinal(final);
        acesso_.Dados().DefineRegistro(0u, mestre);
    }
    // NumeroCOO repeats the time so that a test can recognize a change by one number in what Coos
    // returns. The payments are only pointed to and must outlive the returned record.
    static _REG_QH_TROCA_OPERADORPS Troca(uint32_t ecf, uint32_t dia, uint32_t hora,
                                          _REG_QH_TROCA_OPERADOR_PAGTOPS* pagamentos = nullptr,
                                          uint16_t quantidade = 0) {
        _REG_QH_TROCA_OPERADORPS t{};
        t.PonteiroECF = ecf;
        t.DataTroca = dia;
        t.HoraTroca = hora;
        t.NumeroCOO = hora;
        t.QtdFormasPagto = quantidade;
        t.ListaFormaPagto = pagamentos;
        return t;
    }
    std::string Arquivo(const char* prefixo, uint32_t dia) {
        return Dados(std::string(prefixo) + std::to_string(dia) + ".DAT");
    }
    // Runs the full search and reduces it to the COO numbers, in the order found, so comparisons
    // check order as well as content. The list is freed here, payments included.
    std::vector<uint32_t> Coos(CServidorMestre& servidor,
                               const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro) {
        _REG_QH_LISTA_TROCA_OPERADORPS lista{};
        EXPECT_EQ(servidor.BuscaTrocaOperador(filtro, &lista), 0);
        std::vector<uint32_t> coos;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) coos.push_back(lista.Lista[i].NumeroCOO);
        LiberaListaTrocaOperador(&lista);
        return coos;
    }
};

// Makes the two date helpers public through using declarations, so they can be called without a
// server or any files.
class CServidorMestreDatas : public CServidorMestre {
public:
    using CServidorMestre::ProximoDia;
    using CServidorMestre::UltimoDiaMes;
};

}  // namespace

TEST(CServidorMestre, CalendarOfTheDaySearches) {
    // February in a common and a leap year, a 30-day month and December; the next-day checks below
    // cross the same borders, including the turn of the year.
    struct Caso {
        uint32_t mes, ultimo;
    } meses[] = {{201502, 20150228}, {201602, 20160229}, {201604, 20160430}, {202612, 20261231}};
    for (const Caso& c : meses) EXPECT_EQ(CServidorMestreDatas::UltimoDiaMes(c.mes), c.ultimo);
    EXPECT_EQ(CServidorMestreDatas::ProximoDia(20151231), 20160101u);
    EXPECT_EQ(CServidorMestreDatas::ProximoDia(20160228), 20160229u);
    EXPECT_EQ(CServidorMestreDatas::ProximoDia(20150228), 20150301u);
}

TEST_F(CServidorMestreTrocaOperador, WriteAppendsToTheDayWithItsPaymentsAndReadsThemBack) {
    CServidorMestre servidor;
    servidor.SetBaseLocal(true);
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_TROCA_OPERADOR_PAGTOPS pagamentos[2] = {};
    pagamentos[0].Valor.int64 = 150000;
    pagamentos[0].PonteiroFormaPagto = 1;
    pagamentos[1].Valor.int64 = 25;
    pagamentos[1].PonteiroFormaPagto = 4;
    // An arbitrary value that must survive the call, showing that the write leaves this argument
    // alone.
    uint64_t chaveGravada = 77;
    ASSERT_EQ(
        servidor.GravaTrocaOperador(0, Troca(3, 20261214, 101010, pagamentos, 2), &chaveGravada),
        0);
    EXPECT_EQ(chaveGravada, 77u);
    const std::string trocas = Replicado("QHTRO20261214.DAT");
    ASSERT_EQ(Quantidade<REG_QH_TROCA_OPERADOR>(trocas), 1);
    const auto r = Registro<REG_QH_TROCA_OPERADOR>(trocas, 1);
    EXPECT_EQ(r.QtdFormasPagto, 2);
    // In new files the first payment is record 1, and the change points to it; the second is found
    // by counting on from there.
    EXPECT_EQ(r.PosicaoFormaPagto, 1u);
    EXPECT_EQ(r.IntegradoBaseCentral, 0);
    EXPECT_EQ(Quantidade<REG_QH_TROCA_OPERADOR_PAGTO>(Replicado("QHTOP20261214.DAT")), 2);

    const uint64_t chave = CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 517, 20261214, 1);
    _REG_QH_TROCA_OPERADORPS lido{};
    ASSERT_EQ(servidor.LePonteirosTrocaOperador(1, &chave, &lido, 2), 0);
    EXPECT_EQ(lido.ChaveComposta, chave);
    EXPECT_EQ(lido.HoraTroca, 101010u);
    ASSERT_EQ(lido.QtdFormasPagto, 2);
    _REG_QH_TROCA_OPERADOR_PAGTOPS* lidos = lido.ListaFormaPagto;
    EXPECT_EQ(lidos[0].Valor.int64, 150000);
    EXPECT_EQ(lidos[1].PonteiroFormaPagto, 4u);
    // The array read with flag 2 belongs to the caller. The read with flags 0 further down
    // allocates nothing, so it has nothing to free.
    delete[] lidos;

    _REG_QH_TROCA_OPERADORPS semPagamentos{};
    ASSERT_EQ(servidor.LePonteirosTrocaOperador(1, &chave, &semPagamentos, 0), 0);
    EXPECT_EQ(semPagamentos.QtdFormasPagto, 0);
    _REG_QH_TROCA_OPERADOR_PAGTOPS* nenhum = semPagamentos.ListaFormaPagto;
    EXPECT_EQ(nenhum, nullptr);

    // Two different failures: position 5 in a day that holds one record, and then a day without
    // files. The second must also leave no file behind, since reading does not create a day.
    const uint64_t alem = CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 517, 20261214, 5);
    EXPECT_EQ(servidor.LePonteirosTrocaOperador(1, &alem, &lido, 0), StatusArquivo(16021));
    const uint64_t semDia =
        CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 517, 20261201, 1);
    EXPECT_EQ(servidor.LePonteirosTrocaOperador(1, &semDia, &lido, 0), StatusArquivo(16055));
    EXPECT_FALSE(Existe(Replicado("QHTRO20261201.DAT")));
}

TEST_F(CServidorMestreTrocaOperador, SameUploadTwiceLeavesOneRecord) {
    // The three differ in printer or in time only, so each must keep its own record: the same
    // printer at two times, and two printers at the same time.
    const std::vector<_REG_QH_TROCA_OPERADORPS> trocas = {
        Troca(3, 20261213, 80000), Troca(3, 20261213, 90000), Troca(4, 20261213, 80000)};
    uint8_t gravados[3];

    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(local.GravaListaTrocaOperador(3, trocas.data(), gravados), QH_E_TIPO_BASE);

    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    for (int vez = 0; vez < 2; ++vez) {
        // Filled with a value other than 0 or 1, so the sum of 3 can only come from the call
        // having reset and set all three bytes.
        std::memset(gravados, 0xEE, sizeof gravados);
        ASSERT_EQ(servidor.GravaListaTrocaOperador(3, trocas.data(), gravados), 0);
        EXPECT_EQ(gravados[0] + gravados[1] + gravados[2], 3);
    }
    // Six writes leave three records, because the second round finds each key and overwrites in
    // place.
    EXPECT_EQ(Quantidade<REG_QH_TROCA_OPERADOR>(Arquivo("QHTRO", 20261213)), 3);
    EXPECT_EQ(Registro<REG_QH_TROCA_OPERADOR>(Arquivo("QHTRO", 20261213), 2).IntegradoBaseCentral,
              1);
}

TEST_F(CServidorMestreTrocaOperador, SearchDaysComeFromTheMasterMonthsWhenTheFilterHasNone) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    for (uint32_t dia : {20120101u, 20150228u, 20150301u, 20160229u, 20261231u}) {
        // The remainder keeps month and day as the time, and so as the COO: 20150228 becomes 228
        // and 20120101 becomes 101, the numbers listed in the cases.
        ASSERT_EQ(servidor.GravaTrocaOperador(0, Troca(1, dia, dia % 10000), nullptr), 0);
    }
    // A month of 0 leaves its end open. In the third case 201503 to 201602 means 20150301 to
    // 20160229, which takes in 301 and 229 and leaves out 228, one day earlier.
    struct Caso {
        uint32_t inicial, final;
        std::vector<uint32_t> coos;
    } casos[] = {
        {0, 0, {101, 228, 301, 229, 1231}},
        {0, 201502, {101, 228}},
        {201503, 201602, {301, 229}},
        {201602, 0, {229, 1231}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inicial << "-" << c.final);
        DefineMestre(c.inicial, c.final);
        EXPECT_EQ(Coos(servidor, _REG_QH_FILTRO_TROCA_OPERADORPS{}), c.coos);
    }
    // Filter days win over the master's months.
    DefineMestre(201502, 201502);
    _REG_QH_FILTRO_TROCA_OPERADORPS filtro{};
    filtro.DataInicial = 20150301;
    filtro.DataFinal = 20160229;
    EXPECT_EQ(Coos(servidor, filtro), (std::vector<uint32_t>{301, 229}));

    // The empty filter forces the master to be read, so its failure must come back unchanged and
    // the key list must stay empty.
    acesso_.Dados().DefineFalha("LeMestre", StatusArquivo(16080));
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    EXPECT_EQ(servidor.BuscaPonteirosTrocaOperador(_REG_QH_FILTRO_TROCA_OPERADORPS{}, &chaves),
              StatusArquivo(16080));
    EXPECT_EQ(chaves.Quantidade, 0u);
}

// The printer's clock ahead of the machine's (today 14/12/2026).
TEST_F(CServidorMestreTrocaOperador, SearchWithoutLastDayFindsDaysAfterToday) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(servidor.GravaTrocaOperador(0, Troca(1, 20270115, 5), nullptr), 0);
    _REG_QH_FILTRO_TROCA_OPERADORPS filtro{};
    // Only the first day is given; the last is 0 in the filter and the master's final month is 0
    // too, so the range reaches 20270115.
    filtro.DataInicial = 20261201;
    EXPECT_EQ(Coos(servidor, filtro), std::vector<uint32_t>{5});
}

TEST_F(CServidorMestreTrocaOperador, SearchFiltersAndKeys) {
    CQHDadosEmissorECF emissor;
    // Printer 1 belongs to branch 8 and printer 2 to branch 9, so filtering by branch has to go
    // through the printer's record.
    emissor.SetPonteiroFilial(8);
    acesso_.Dados().DefineRegistro(1u, emissor);
    emissor.SetPonteiroFilial(9);
    acesso_.Dados().DefineRegistro(2u, emissor);

    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(local.GravaTrocaOperador(0, Troca(1, 20261210, 10), nullptr), 0);
    ASSERT_EQ(local.GravaTrocaOperador(0, Troca(2, 20261210, 20), nullptr), 0);
    ASSERT_EQ(local.GravaTrocaOperador(0, Troca(1, 20261211, 30), nullptr), 0);

    _REG_QH_FILTRO_TROCA_OPERADORPS filtro{};
    filtro.PonteiroFilial = 8;
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    ASSERT_EQ(local.BuscaPonteirosTrocaOperador(filtro, &chaves), 0);
    ASSERT_EQ(chaves.Quantidade, 2u);
    // Positions restart each day: printer 1 has record 1 on 20261210 and again record 1 on
    // 20261211, while record 2 of the first day is printer 2's and is left out.
    EXPECT_EQ(chaves.Lista[0],
              CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 517, 20261210, 1));
    EXPECT_EQ(chaves.Lista[1],
              CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 517, 20261211, 1));
    LiberaLista(&chaves);

    filtro = {};
    filtro.PonteiroEmissorECF = 2;
    EXPECT_EQ(Coos(local, filtro), std::vector<uint32_t>{20});

    // The till marks what reached the company's base; the search then skips it.
    T_Lista<CQHDadosTrocaOperador> enviados;
    CQHDadosTrocaOperador enviado;
    // Day 20261210, position 2 is the change with COO 20, so the last search must return only 10
    // and 30.
    enviado.SetChaveComposta(
        CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 517, 20261210, 2));
    enviado.SetIntegradoBaseCentral(1);
    enviados.Adiciona(enviado);
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // Marking is the till's task, so the server on the company's base refuses it; the same list
    // then succeeds on the local one.
    EXPECT_EQ(servidor.SetIntegracaoBaseServidorTrocaOperador(&enviados), QH_E_TIPO_BASE);
    ASSERT_EQ(local.SetIntegracaoBaseServidorTrocaOperador(&enviados), 0);
    filtro = {};
    filtro.SomenteNaoIntegrados = 1;
    EXPECT_EQ(Coos(local, filtro), (std::vector<uint32_t>{10, 30}));
}
