/*
 * Drives the master server's printer log end to end and checks both its answers and the raw
 * records on disk. GravaControleECF appends an event to the log file of its day and points the
 * printer's single control record at it; LeControleECF and BuscaLogCOO read back through those
 * files. SetBaseLocal(true) comes before Inicializa and moves the work to the Replicado folder,
 * the till's copy; without it the company's data folder is used. The two bases take different
 * calls: list upload runs on the company base, integration marks on the till. Stored records carry
 * an MD5 stamp that is checked against their leading bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorMestreTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// 26 letters and 4 digits make exactly 30 characters, the longest serial Evento copies whole, so
// the full-length case is covered.
constexpr char kSerial30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

class CServidorMestreControleECF : public ServidorMestreTeste {
protected:
    // Builds an event from a zeroed record, so a serial shorter than 30 characters stays zero
    // padded. The grand total follows from the COO: COO 6 gives 600, which lets a later read prove
    // that the amount came from the same event.
    static _REG_QH_CTRL_EMISSOR_ECFPS Evento(const char* serial, uint32_t dia, uint32_t coo,
                                             uint16_t tipo = 2) {
        _REG_QH_CTRL_EMISSOR_ECFPS e{};
        std::memcpy(e.NumeroSerial, serial, std::min<size_t>(std::strlen(serial), 30));
        e.DataMovimentacao = dia;
        e.NumeroCOO = coo;
        e.TipoOperacao = tipo;
        e.GrandeTotal.int64 = coo * 100;
        e.IntegradoBaseCentral = 7;  // never taken from the sender
        return e;
    }
    // The log has one file per movement day, so day 20261211 lives in QHCOO20261211.DAT.
    std::string Log(uint32_t dia) { return Dados("QHCOO" + std::to_string(dia) + ".DAT"); }

    // Reduces a search to its COO numbers in the order returned. The numbers are copied out before
    // LiberaLista releases the list the server filled. The check is an EXPECT because the ASSERT
    // macros need a function that returns void.
    std::vector<uint32_t> Coos(CServidorMestre& servidor, const _REG_QH_FILTRO_LOG_COOPS& filtro) {
        _REG_QH_LISTA_CTRL_EMISSOR_ECFPS lista{};
        EXPECT_EQ(servidor.BuscaLogCOO(filtro, &lista), 0);
        std::vector<uint32_t> coos;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) coos.push_back(lista.Lista[i].NumeroCOO);
        LiberaLista(&lista);
        return coos;
    }
};

}  // namespace

TEST_F(CServidorMestreControleECF, ControlRecordPointsToTheNewestLogRecordOfThePrinter) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(servidor.GravaControleECF(kSerial30, Evento(kSerial30, 20261210, 5)), 0);
    // Letter case does not make another printer.
    ASSERT_EQ(servidor.GravaControleECF("abcdefghijklmnopqrstuvwxyz0123",
                                        Evento("abcdefghijklmnopqrstuvwxyz0123", 20261211, 6)),
              0);

    // Two writes under two spellings of one serial must leave one control record, overwritten by
    // the later event.
    ASSERT_EQ(Quantidade<REG_QH_CTRL_EMISSOR_ECF>(Dados("QHCTRECF.DAT")), 1);
    const auto c = Registro<REG_QH_CTRL_EMISSOR_ECF>(Dados("QHCTRECF.DAT"), 1);
    EXPECT_EQ(c.DataMovimentacao, 20261211u);
    // The second event is the first one of its own day, so its position is 1 again: positions
    // count inside a day's file, not across the log.
    EXPECT_EQ(c.PosicaoLogCOO, 1u);
    EXPECT_EQ(std::string(c.NumeroSerial, 30), "abcdefghijklmnopqrstuvwxyz0123");
    // The control record's stamp covers the 40 bytes before it; the log record's stamp below
    // covers 112.
    EXPECT_EQ(std::string(c.MD5, 32), Md5sum(&c, 40));

    const auto log = Registro<REG_QH_LOG_COO>(Log(20261211), 1);
    // The event was sent with 7, so a stored 1 shows that the company base sets this mark itself.
    EXPECT_EQ(log.IntegradoBaseCentral, 1);
    EXPECT_EQ(std::string(log.MD5, 32), Md5sum(&log, 112));

    _REG_QH_CTRL_EMISSOR_ECFPS lido;
    // A nonzero fill makes bytes the server leaves unwritten show up as wrong values.
    std::memset(&lido, 0x5A, sizeof lido);
    ASSERT_EQ(servidor.LeControleECF("AbCdEfGhIjKlMnOpQrStUvWxYz0123", &lido), 0);
    EXPECT_EQ(lido.NumeroCOO, 6u);
    EXPECT_EQ(lido.Posicao, 1u);
    EXPECT_EQ(lido.GrandeTotal.int64, 600);
    EXPECT_EQ(lido.IntegradoBaseCentral, 1);

    // An unknown serial is no error: the call returns 0 and clears the record, which still held
    // COO 6 from the read above.
    ASSERT_EQ(servidor.LeControleECF("OUTRA", &lido), 0);
    EXPECT_EQ(lido.NumeroCOO, 0u);
}

TEST_F(CServidorMestreControleECF, LogRecordWithAWrongStampIsNeverReturned) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(servidor.GravaControleECF("S1", Evento("S1", 20261201, 10)), 0);
    ASSERT_EQ(servidor.GravaControleECF("S1", Evento("S1", 20261201, 11)), 0);
    std::string bytes = Le(Log(20261201));
    // Records are 144 bytes and slot 0 is not a log record, so record 2 starts at byte 288 and its
    // COO at 312. The MD5 stays as it was and no longer matches.
    bytes[2 * 144 + 24] = 99;  // the COO of record 2, changed outside the system
    Grava(Log(20261201), bytes);

    _REG_QH_CTRL_EMISSOR_ECFPS lido;
    std::memset(&lido, 0x5A, sizeof lido);
    // The control record still points to record 2. The read does not fall back to record 1 but
    // succeeds with an empty record.
    EXPECT_EQ(servidor.LeControleECF("S1", &lido), 0);
    const _REG_QH_CTRL_EMISSOR_ECFPS zero{};
    EXPECT_EQ(std::memcmp(&lido, &zero, sizeof zero), 0);
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    // The search skips the damaged record and goes on to the intact one of the same day.
    EXPECT_EQ(Coos(servidor, filtro), std::vector<uint32_t>{10});
}

TEST_F(CServidorMestreControleECF, LogSearchFilters) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(servidor.GravaControleECF("A", Evento("A", 20120101, 50, 3)), 0);
    ASSERT_EQ(servidor.GravaControleECF("A", Evento("A", 20151231, 100)), 0);
    ASSERT_EQ(servidor.GravaControleECF("b", Evento("b", 20151231, 150)), 0);
    ASSERT_EQ(servidor.GravaControleECF("A", Evento("A", 20261231, 200, 3)), 0);

    struct Caso {
        const char* nome;
        _REG_QH_FILTRO_LOG_COOPS filtro;
        std::vector<uint32_t> coos;
    };
    // Starts each filter from zeros, and a zero field sets no limit. With NumeroCOOInicial = 100
    // and the final COO left at 0, COO 200 is still found.
    auto filtro = [](auto ajusta) {
        _REG_QH_FILTRO_LOG_COOPS f{};
        ajusta(f);
        return f;
    };
    const Caso casos[] = {
        {"everything, newest first", filtro([](auto&) {}), {200, 150, 100, 50}},
        {"oldest first", filtro([](auto& f) { f.OrdemCronologica = 1; }), {50, 100, 150, 200}},
        {"COO from 100", filtro([](auto& f) { f.NumeroCOOInicial = 100; }), {200, 150, 100}},
        {"COO up to 150",
         filtro([](auto& f) {
             // Both ends are set to hold out one record on either side: 50 is below 60 and 200
             // above 150. The upper end itself is included.
             f.NumeroCOOInicial = 60;
             f.NumeroCOOFinal = 150;
         }),
         {150, 100}},
        {"one printer ignoring case",
         filtro([](auto& f) { std::strcpy(f.NumeroSerial, "a"); }),
         {200, 100, 50}},
        {"one operation", filtro([](auto& f) { f.TipoOperacao = 3; }), {200, 50}},
        {"dates",
         filtro([](auto& f) {
             f.DataInicial = 20151231;
             f.DataFinal = 20151231;
         }),
         {150, 100}},
        {"the printer's last day",
         filtro([](auto& f) {
             // The last day of printer "b" is 20151231. Printer A also has COO 100 on that day, so
             // the serial has to filter inside the day as well.
             f.UltimoMovimento = 1;
             std::strcpy(f.NumeroSerial, "B");
         }),
         {150}},
        {"last day of an unknown printer scans every day",
         filtro([](auto& f) {
             f.UltimoMovimento = 1;
             std::strcpy(f.NumeroSerial, "Z");
         }),
         {}},
        {"only not integrated", filtro([](auto& f) { f.SomenteNaoIntegrados = 1; }), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Coos(servidor, c.filtro), c.coos);
    }
}

// The printer's clock ahead of the machine's (today 14/12/2026).
TEST_F(CServidorMestreControleECF, SearchWithoutLastDayFindsDaysAfterToday) {
    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // The later day is written first, so the expected order 8, 9 can come only from the days and
    // not from the order of writing.
    ASSERT_EQ(servidor.GravaControleECF("S", Evento("S", 20270301, 9)), 0);
    ASSERT_EQ(servidor.GravaControleECF("S", Evento("S", 20261231, 8)), 0);
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.OrdemCronologica = 1;
    filtro.DataInicial = 20261201;
    EXPECT_EQ(Coos(servidor, filtro), (std::vector<uint32_t>{8, 9}));
}

TEST_F(CServidorMestreControleECF, UploadRunsOnTheCompanyBaseAndRenewsTheLockEveryFifty) {
    std::vector<_REG_QH_CTRL_EMISSOR_ECFPS> registros;
    for (uint32_t i = 0; i < 120; ++i) registros.push_back(Evento("UP", 20261214, i + 1));
    // Filled with a value that is neither 0 nor 1, so the checks prove that the server wrote all
    // 120 flags, in the refused call too.
    std::vector<uint8_t> gravados(120, 0xEE);

    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(local.GravaListaControleECF(120, registros.data(), gravados.data()), QH_E_TIPO_BASE);
    EXPECT_EQ(gravados, std::vector<uint8_t>(120, 0));

    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // The clock double counts its sleeps. 120 records give two full groups of fifty, after 50 and
    // after 100, hence the expected 2.
    const int dormidas = relogio_.chamadasDorme;
    EXPECT_EQ(servidor.GravaListaControleECF(120, registros.data(), gravados.data()), 0);
    EXPECT_EQ(relogio_.chamadasDorme - dormidas, 2);
    EXPECT_EQ(gravados, std::vector<uint8_t>(120, 1));
    EXPECT_EQ(Quantidade<REG_QH_LOG_COO>(Log(20261214)), 120);
    EXPECT_EQ(Registro<REG_QH_CTRL_EMISSOR_ECF>(Dados("QHCTRECF.DAT"), 1).PosicaoLogCOO, 120u);
}

TEST_F(CServidorMestreControleECF, FirstOperationOneOnTheCompanyBaseDatesTheBranchOperationStart) {
    CQHDadosEmissorECF emissor;
    emissor.SetPonteiroECF(4);
    emissor.SetPonteiroFilial(3);
    acesso_.Dados().DefineRegistroCodigo("CX1", emissor);
    // The same branch record goes into both bases, after an empty first slot of 256 bytes, so that
    // it becomes record 1 in each file.
    for (const std::string& pasta : {dados_, instalacao_ + "/Replicado"}) {
        REG_QH_MESTRE_FILIAL filial{};
        filial.PonteiroFilial = 3;
        std::memcpy(filial.UFFilial, "SP", 2);
        Grava(pasta + "/QHMESFIL.DAT",
              std::string(256, '\0') + std::string(reinterpret_cast<char*>(&filial), 256));
    }

    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    // The fifth argument's kind of event, operation 1, reaches the till first, yet the branch
    // there must keep a start date of 0.
    ASSERT_EQ(local.GravaControleECF("CX1", Evento("CX1", 20261212, 1, 1)), 0);
    EXPECT_EQ(uint32_t{Registro<REG_QH_MESTRE_FILIAL>(Replicado("QHMESFIL.DAT"), 1)
                           .DataInicioOperacaoECF},
              0u);
    EXPECT_EQ(Registro<REG_QH_LOG_COO>(Replicado("QHCOO20261212.DAT"), 1).IntegradoBaseCentral, 0);

    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    // Operation 2 on the 13th must not set the date, the first operation 1 on the 14th must, and
    // the one on the 15th must not replace it.
    const auto registros = std::vector{Evento("CX1", 20261213, 2, 2), Evento("CX1", 20261214, 3, 1),
                                       Evento("CX1", 20261215, 4, 1)};
    uint8_t gravados[3];
    ASSERT_EQ(servidor.GravaListaControleECF(3, registros.data(), gravados), 0);
    const auto filial = Registro<REG_QH_MESTRE_FILIAL>(Dados("QHMESFIL.DAT"), 1);
    EXPECT_EQ(uint32_t{filial.DataInicioOperacaoECF}, 20261214u);
    // Changing the date also means a new stamp over the record's first 224 bytes.
    EXPECT_EQ(std::string(filial.MD5, 32), Md5sum(&filial, 224));

    _REG_QH_MESTRE_FILIALPS lido{};
    ASSERT_EQ(servidor.LeMestreFilial(3, &lido, 0), 0);
    EXPECT_EQ(lido.DataInicioOperacaoECF, 20261214u);
}

TEST_F(CServidorMestreControleECF, IntegrationMarksRunOnTheTillOnly) {
    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(local.GravaControleECF("T", Evento("T", 20261214, 1)), 0);
    ASSERT_EQ(local.GravaControleECF("T", Evento("T", 20261214, 2)), 0);

    T_Lista<CQHDadosControleEmissorECF> lista;
    CQHDadosControleEmissorECF elemento;
    elemento.SetDataMovimentacao(20261214);
    // Record 2 is listed before record 1, so the marks have to be placed by day and position
    // rather than by the order of the list.
    elemento.SetPosicao(2);
    elemento.SetIntegradoBaseCentral(1);
    lista.Adiciona(elemento);
    elemento.SetPosicao(1);
    elemento.SetIntegradoBaseCentral(0);  // not uploaded: left as it is
    lista.Adiciona(elemento);

    CServidorMestre servidor;
    ASSERT_EQ(servidor.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(servidor.SetIntegracaoBaseServidor(&lista), QH_E_TIPO_BASE);
    ASSERT_EQ(local.SetIntegracaoBaseServidor(&lista), 0);

    const std::string log = Replicado("QHCOO20261214.DAT");
    EXPECT_EQ(Registro<REG_QH_LOG_COO>(log, 1).IntegradoBaseCentral, 0);
    const auto marcado = Registro<REG_QH_LOG_COO>(log, 2);
    EXPECT_EQ(marcado.IntegradoBaseCentral, 1);
    // The mark lies inside the stamped 112 bytes; without a new MD5 the record would be dropped
    // from later searches.
    EXPECT_EQ(std::string(marcado.MD5, 32), Md5sum(&marcado, 112));

    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.SomenteNaoIntegrados = 1;
    EXPECT_EQ(Coos(local, filtro), std::vector<uint32_t>{1});
}

TEST_F(CServidorMestreControleECF, IntegrationMarksWaitForTheLogWritersLock) {
    CServidorMestre local;
    local.SetBaseLocal(true);
    ASSERT_EQ(local.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(local.GravaControleECF("T", Evento("T", 20261214, 1)), 0);
    T_Lista<CQHDadosControleEmissorECF> lista;
    CQHDadosControleEmissorECF elemento;
    elemento.SetDataMovimentacao(20261214);
    elemento.SetPosicao(1);
    elemento.SetIntegradoBaseCentral(1);
    lista.Adiciona(elemento);

    // A writer of the log on the till holds the master group's lock.
    const std::string replicado = instalacao_ + "/Replicado";
    // The lock is held in a child process. It signals once the lock is taken, then waits, so the
    // parent's first attempt surely meets a held lock.
    Filho escritor([&replicado](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(replicado, CServidor::MARCA_MESTRE) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    EXPECT_TRUE(escritor.Aguarda());
    // The refused call must leave the mark at 0, so the same list can be sent again later.
    EXPECT_EQ(local.SetIntegracaoBaseServidor(&lista), static_cast<int32_t>(0x800407BDu));
    EXPECT_EQ(Registro<REG_QH_LOG_COO>(Replicado("QHCOO20261214.DAT"), 1).IntegradoBaseCentral, 0);
    escritor.Sinaliza();
    // Waits for the child to end, and with it the lock, before the second attempt; exit code 0
    // also confirms that the lock had been taken.
    EXPECT_EQ(escritor.Termina(), 0);
    EXPECT_EQ(local.SetIntegracaoBaseServidor(&lista), 0);
    EXPECT_EQ(Registro<REG_QH_LOG_COO>(Replicado("QHCOO20261214.DAT"), 1).IntegradoBaseCentral, 1);
}
