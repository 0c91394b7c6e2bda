/*
 * Checks how the start-up records treat their bytes: clearing, replacing the embedded types block,
 * a round trip through the plain struct, and cutting text that is too long. Each test builds its
 * own records, so none depends on another's state or on the order in which they run.
 */
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vbnucleo/registros/QHDadosBaseDados.h"
#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/registros/QHDadosInicializacaoIn.h"

namespace {

TEST(CQHDadosInicializacaoOut, TiposOfAClearedRecordAreAllZero) {
    CQHDadosInicializacaoOut saida;
    saida.SetRazaoSocial("Loja");
    saida.Limpar();
    EXPECT_TRUE(saida.GetTiposRevevuvo() == CQHDadosTiposRevevuvo());
}

TEST(CQHDadosInicializacaoOut, SetTiposChangesOnlyTheFirst56Bytes) {
    CQHDadosInicializacaoOut saida;
    // 200 characters overfill the 150-byte field, so every byte next to the types block is in use
    // and an overrun would show.
    saida.SetRazaoSocial(std::string(200, 'L'));
    saida.SetNumeroSessao(12);
    _REG_QH_INICIALIZACAO_OUTPS antes = saida.GetDados();

    CQHDadosTiposRevevuvo tipos;
    tipos.SetPossuiVelmoManuvel(1);
    // Byte 26 + 29 = 55 is the last of the block, so this catches a copy that stops early.
    tipos.GetDados().Reservado26[29] = 7;  // reserved bytes travel too
    saida.SetTiposRevevuvo(tipos);

    const auto* depois = reinterpret_cast<const unsigned char*>(&saida.GetDados());
    const auto* original = reinterpret_cast<const unsigned char*>(&antes);
    // Compares the remaining 280 - 56 = 224 bytes with the snapshot taken before the call.
    EXPECT_EQ(std::memcmp(depois + 56, original + 56, sizeof antes - 56), 0);
    EXPECT_EQ(depois[20], 1);
    EXPECT_EQ(depois[55], 7);
    EXPECT_TRUE(saida.GetTiposRevevuvo() == tipos);
    EXPECT_EQ(saida.GetRazaoSocial(), std::string(149, 'L'));
}

TEST(CQHDadosInicializacaoIn, CarriesTheStartUpRequest) {
    CQHDadosInicializacaoIn entrada;
    entrada.SetEmpresa("EMPRESA01");
    // Five characters for a four-byte field: three are kept, plus the terminator.
    entrada.SetCodigoModulo("ABCDE");
    entrada.SetPonteiroUsuario(4);
    // A negative value shows that the sign survives the copy out and back.
    entrada.SetNumeroSessao(-3);
    entrada.SetNumeroModulo(24);
    EXPECT_EQ(entrada.GetCodigoModulo(), "ABC");
    EXPECT_EQ(entrada.GetDados().NumeroModulo, 24);
    _REG_QH_INICIALIZACAO_INPS copia{};
    entrada.CopiarPara(&copia);
    CQHDadosInicializacaoIn outra;
    outra.CopiarDe(&copia);
    EXPECT_TRUE(outra == entrada);
    EXPECT_EQ(outra.GetNumeroSessao(), -3);
}

TEST(CQHDadosInicializa, CompanyCodesAreCutToTheirFields) {
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(std::string(30, 'C'));
    EXPECT_EQ(inicializa.GetEmpresa(), std::string(23, 'C'));
    CQHDadosBaseDados base;
    // The same 30 characters keep 29 here but 23 above, because the limit comes from each record's
    // own field.
    base.SetEmpresa(std::string(30, 'C'));
    EXPECT_EQ(base.GetEmpresa(), std::string(29, 'C'));
}

}  // namespace
