// The shortcut, ECF control and COO log records of the master group.

#include <gtest/gtest.h>

#include <functional>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/CheckMestreTeste.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

namespace {

// Hands hand-built shortcut, printer control and COO log records to CQHCheckMestre through
// Verifica and compares the full list of lines that comes back, so a missing, extra or misplaced
// line fails the test. Small builders make a plain record and the tests then change it field by
// field. Control and log records get their stamp from Carimbado after the last change, because
// their checks also compare an MD5; shortcut records go in without one. The digit that opens a
// line is the message kind, 0 being an error. SetUp writes the printer files first, since a log
// record points into them.
class AtalhoCOOTest : public CheckMestreTeste {
protected:
    void SetUp() override {
        CheckMestreTeste::SetUp();
        // One record of 248 bytes is enough for the printer pointer 1 that Log() stores to name an
        // existing record.
        Referencia<248>("QHECFCAB.DAT", 1);
        Referencia<16>("QHECFALI.DAT", 0);
    }
};

// Linear search by value; an empty list gives false.
bool Contem(const T_Lista<unsigned long>& lista, unsigned long valor) {
    for (int i = 0; i < lista.GetQuantidade(); ++i)
        if (lista.GetRef(i) == valor) return true;
    return false;
}

// A command of screen 7's list that screen 21 does not list.
uint32_t ComandoSoDaTela7() {
    // The command is taken from the live lists rather than written as a number, so the tests keep
    // working when the lists change, as long as screen 7 has a command that screen 21 lacks.
    T_Lista<unsigned long> sete, vinteUm;
    CQHRotinasAuxiliares::GetListaComandos(7, &sete);
    CQHRotinasAuxiliares::GetListaComandos(21, &vinteUm);
    for (int i = 0; i < sete.GetQuantidade(); ++i)
        if (!Contem(vinteUm, sete.GetRef(i))) return static_cast<uint32_t>(sete.GetRef(i));
    // Zero means no such command was found. The first test asserts against it, because with 0 its
    // later expectations would prove nothing about the screens.
    return 0;
}

// The other fields stay zero, which the check accepts: no key, no modifier and not deleted.
REG_QH_ATALHO Atalho(uint32_t tela, uint32_t comando) {
    REG_QH_ATALHO r{};
    r.Tela = tela;
    r.Comando = comando;
    return r;
}

// The command is judged against the list of the record's own screen. The same number passes for
// screen 7 and is refused for 21, and for the unknown screen 17 both the screen and the command
// are reported, in that order.
TEST_F(AtalhoCOOTest, ScreenAndCommandComeFromTheShortcutTable) {
    const uint32_t comando = ComandoSoDaTela7();
    ASSERT_NE(comando, 0u);
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroAtalho, Atalho(7, comando)), L{});
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroAtalho, Atalho(21, comando)),
              L{"1 Registro na posição 1 possui campo Comando fora dos valores permitidos (" +
                std::to_string(comando) + ")."});
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroAtalho, Atalho(17, comando)),
              (L{"1 Registro na posição 1 possui campo Tela fora dos valores permitidos (17).",
                 "1 Registro na posição 1 possui campo Comando fora dos valores permitidos (" +
                     std::to_string(comando) + ")."}));
}

// Tries the edges of the accepted key codes. 105 passes and 106 fails, 95 fails while 97 passes,
// and 112 to 123 (F1 to F12 among the Windows virtual keys) end before 124. Key 0 is accepted as
// no key, and the modifier stops at 7, the highest value of three bits.
TEST_F(AtalhoCOOTest, KeysAndModifiers) {
    const uint32_t comando = ComandoSoDaTela7();
    const struct {
        uint8_t tecla;
        uint8_t modificador;
        uint8_t excluido;
        L esperadas;
    } casos[] = {
        {0, 0, 0, {}},
        {65, 7, 1, {}},
        {112, 0, 0, {}},
        {123, 0, 0, {}},
        {105, 0, 0, {}},
        {97, 0, 0, {}},  // the virtual key of the numeric pad's 1
        {95,
         0,
         0,
         {"1 Registro na posição 1 possui campo Tecla fora dos valores permitidos (95)."}},
        {106,
         0,
         0,
         {"1 Registro na posição 1 possui campo Tecla fora dos valores permitidos (106)."}},
        {124,
         0,
         0,
         {"1 Registro na posição 1 possui campo Tecla fora dos valores permitidos (124)."}},
        {0,
         8,
         0,
         {"1 Registro na posição 1 possui campo \"Modificador\" fora dos valores permitidos (8). "
          "Valor deve estar entre 0 e 7."}},
        {0,
         0,
         2,
         {"0 Registro na posição 1 possui campo \"Excluído\" fora dos valores permitidos (2). "
          "Valor deve estar entre 0 e 1."}},
    };
    for (const auto& c : casos) {
        // A new record for each case keeps one case's values from leaking into the next.
        REG_QH_ATALHO r = Atalho(7, comando);
        r.Tecla = c.tecla;
        r.Modificador = c.modificador;
        r.Excluido = c.excluido;
        // The fields are uint8_t, which a stream would print as characters, so the failure text
        // converts them to int.
        EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroAtalho, r), c.esperadas)
            << int{c.tecla} << " " << int{c.modificador};
    }
}

// Fills what the log check demands: a day, a time, a printer, an operation from 1 up and a serial
// number. The COO is the caller's, so Log(0) builds a record whose one bad field is its COO.
REG_QH_LOG_COO Log(uint32_t coo) {
    REG_QH_LOG_COO r{};
    r.NumeroCOO = coo;
    r.DataMovimentacao = r.DataRegistro = 20261214;
    r.HoraRegistro = 101010;
    r.PonteiroECF = 1;
    r.TipoOperacao = 1;
    // Six bytes are copied without a terminator; the zeroed record supplies the end of the text if
    // the field is longer.
    std::memcpy(r.NumeroSerial, "SW0001", 6);
    return r;
}

// The day is the same as in Log() and in the name of the log file the test writes, and posicao is
// a record number in that file, counted from 1.
REG_QH_CTRL_EMISSOR_ECF Controle(uint32_t posicao) {
    REG_QH_CTRL_EMISSOR_ECF r{};
    r.DataMovimentacao = 20261214;
    r.PosicaoLogCOO = posicao;
    std::memcpy(r.NumeroSerial, "SW0001", 6);
    return r;
}

TEST_F(AtalhoCOOTest, ECFControlPointsAtAReadableLogRecord) {
    // Record 1 is a good log entry and record 2 has COO 0. Position 1 therefore passes, position 2
    // can be read but is refused, and position 3 lies past the end and gives a read failure
    // instead of a field line.
    GravaRegistros("QHCOO20261214.DAT", std::vector{Carimbado(Log(1)), Carimbado(Log(0))});
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroControleECF, Carimbado(Controle(1))), L{});
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroControleECF, Carimbado(Controle(2))),
              L{"0 Registro na posição 1 possui campo \"Log COO\" inválido (2)."});
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroControleECF, Carimbado(Controle(3))),
              L{"0 Falha ao ler registro na posição 3."});
    // The empty record is stamped too, so the three lines come from its zero fields and not from a
    // wrong MD5.
    REG_QH_CTRL_EMISSOR_ECF vazio{};
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroControleECF, Carimbado(vazio)),
              (L{"0 Registro na posição 1 possui campo \"Data do último registro\" zerada.",
                 "0 Registro na posição 1 possui campo \"Log COO\" zerado.",
                 "1 Registro na posição 1 campo \"Número Serial\" deve ser informado."}));
    REG_QH_CTRL_EMISSOR_ECF carimboVelho = Carimbado(Controle(1));
    // Changing a filler byte after stamping breaks two rules at once: the filler must be zero and
    // the MD5 must match the bytes. The field line comes before the stamp line.
    carimboVelho.Reservado38[1] = 1;
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroControleECF, carimboVelho),
              (L{"0 Registro na posição 1 possui informações no filler.",
                 "0 Registro na posição 1 está com MD5 inválido."}));
}

// Each case starts from a healthy log record and names the change it makes. The operation runs up
// to 35, with 0 and 36 as the values just outside.
TEST_F(AtalhoCOOTest, COOLogRules) {
    const struct {
        const char* nome;
        std::function<void(REG_QH_LOG_COO&)> muda;
        L esperadas;
    } casos[] = {
        {"healthy", [](REG_QH_LOG_COO&) {}, {}},
        {"other counters take any value",
         [](REG_QH_LOG_COO& r) {
             // 0xFFFFFFFF is the highest 32-bit value, so passing it shows that these counters
             // have no upper limit, unlike the COO, which must not be 0.
             r.NumeroCCF = r.NumeroGNF = r.NumeroCDC = r.NumeroCRO = r.NumeroGRG = 0xFFFFFFFF;
         },
         {}},
        {"COO 0",
         [](REG_QH_LOG_COO& r) { r.NumeroCOO = 0; },
         {"0 Registro na posição 1 possui campo \"Contador de Ordem de Operação\" fora dos "
          "valores permitidos (0). Valor deve estar entre 1 e 4294967295."}},
        {"operation 35", [](REG_QH_LOG_COO& r) { r.TipoOperacao = 35; }, {}},
        {"operation 0",
         [](REG_QH_LOG_COO& r) { r.TipoOperacao = 0; },
         {"1 Registro na posição 1 possui campo \"Tipo Operação\" fora dos valores permitidos "
          "(0)."}},
        {"operation 36",
         [](REG_QH_LOG_COO& r) { r.TipoOperacao = 36; },
         {"1 Registro na posição 1 possui campo \"Tipo Operação\" fora dos valores permitidos "
          "(36)."}},
        {"no recording time",
         [](REG_QH_LOG_COO& r) { r.HoraRegistro = 0; },
         {"0 Registro na posição 1 possui campo \"Hora Registro\" zerada."}},
        {"no printer",
         [](REG_QH_LOG_COO& r) { r.PonteiroECF = 0; },
         {"1 Registro na posição 1 possui campo \"ECF\" zerado."}},
        {"negative total",
         [](REG_QH_LOG_COO& r) { r.VendaBrutaUltimaRedZ.int64 = -1; },
         {"0 Registro na posição 1 possui campo \"Venda Bruta Última Redução Z\" fora dos "
          "valores permitidos (-1). Valor deve estar entre 0 e 9223372036854775807."}},
    };
    for (const auto& c : casos) {
        REG_QH_LOG_COO r = Log(7);
        // The change has to come before Carimbado; the other way round, each changed case would
        // also report an invalid MD5.
        c.muda(r);
        EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroLogCOO, Carimbado(r)), c.esperadas)
            << c.nome;
    }
    // The same healthy record without a stamp gives the MD5 line alone, which shows that the cases
    // above pass because they are stamped.
    REG_QH_LOG_COO semCarimbo = Log(7);
    EXPECT_EQ(Verifica(&CQHCheckMestre::VerificaRegistroLogCOO, semCarimbo),
              L{"0 Registro na posição 1 está com MD5 inválido."});
}

}  // namespace
