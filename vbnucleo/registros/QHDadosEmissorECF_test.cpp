/*
 * Checks that four records with lists or texts survive the interface: fiscal printer, operator
 * change, equipment and brand/model. The usual path is to fill a record, flatten it with
 * CopiarPara, inspect the raw struct, rebuild with CopiarDe and free the arrays with LiberaCopia.
 * Raw reads use byte offsets, so they check the layout as well as the values.
 */
#include "vbnucleo/registros/QHDadosEmissorECF.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

TEST(CQHDadosEmissorECF, ThreeTaxRatesTravelAsCountAndArray) {
    CQHDadosEmissorECF ecf;
    ecf.SetPonteiroECF(3);
    ecf.SetNumeroSerial("SIM0000000000001");
    ecf.SetFlagsTEF(0x03);
    const char* codigos[] = {"T01", "T02", "S01"};
    for (int i = 0; i < 3; ++i) {
        CQHDadosEmissorECFAliquota aliquota;
        aliquota.SetAliquota(Valor(70000 + 50000 * i));
        aliquota.SetCodigoAliquota(codigos[i]);
        // Only the last rate gets type 1, so the check on element 2 also proves the array order.
        aliquota.SetTipoAliquota(i == 2 ? 1 : 0);
        ecf.AdicionaAliquota(aliquota);
    }
    _REG_QH_EMISSOR_ECFPS saida{};
    ecf.CopiarPara(&saida);
    EXPECT_EQ(leiaute::Le<uint32_t>(saida, 16), 3u);
    auto* aliquotas = leiaute::Le<_REG_QH_EMISSOR_ECF_ALIQUOTAPS*>(saida, 264);
    ASSERT_NE(aliquotas, nullptr);
    EXPECT_EQ(aliquotas[2].TipoAliquota, 1u);
    EXPECT_STREQ(aliquotas[1].CodigoAliquota, "T02");

    CQHDadosEmissorECF outro;
    outro.CopiarDe(&saida);
    // Freed before the comparisons, so the rebuilt printer has to own its rates.
    CQHDadosEmissorECF::LiberaCopia(saida);
    EXPECT_TRUE(outro == ecf);
    EXPECT_EQ(outro.GetQuantidadeAliquota(), 3);
    EXPECT_EQ(outro.GetAliquota(2).GetCodigoAliquota(), "S01");
    // Count and pointer stay zero in the rebuilt record; its three rates live in the list only.
    EXPECT_EQ(leiaute::Le<uint32_t>(outro.GetDados(), 16), 0u);
    EXPECT_EQ(leiaute::Le<void*>(outro.GetDados(), 264), nullptr);
    EXPECT_EQ(outro.GetNumeroSerial(), "SIM0000000000001");
}

// An empty list has no valid index, so even 0 is refused, for reading and for replacing alike.
TEST(CQHDadosEmissorECF, BadTaxRateIndexRaises) {
    CQHDadosEmissorECF ecf;
    EXPECT_THROW(ecf.GetRefAliquota(0), CInvalidArgException);
    EXPECT_THROW(ecf.SetAliquota(0, CQHDadosEmissorECFAliquota()), CInvalidArgException);
}

TEST(CQHDadosTrocaOperador, PaymentFormCountLivesOnlyInTheFlattenedCopy) {
    CQHDadosTrocaOperador troca;
    troca.SetNumeroCOO(120);
    troca.SetSangria(Valor(1000000));
    for (uint32_t forma = 1; forma <= 2; ++forma) {
        CQHDadosTrocaOperadorPagto pagto;
        pagto.SetPonteiroFormaPagto(forma);
        pagto.SetValor(Valor(forma * 10000));
        troca.AdicionaFormaPagto(pagto);
    }
    _REG_QH_TROCA_OPERADORPS saida{};
    troca.CopiarPara(&saida);
    EXPECT_EQ(saida.QtdFormasPagto, 2u);
    auto* formas = leiaute::Le<_REG_QH_TROCA_OPERADOR_PAGTOPS*>(saida, 112);
    ASSERT_NE(formas, nullptr);
    EXPECT_EQ(formas[1].PonteiroFormaPagto, 2u);

    CQHDadosTrocaOperador outra;
    outra.CopiarDe(&saida);
    CQHDadosTrocaOperador::LiberaCopia(saida);
    EXPECT_EQ(outra.GetQuantidadeFormaPagto(), 2);
    // This getter reads the struct field, which is 0 outside a flattened copy. Use
    // GetQuantidadeFormaPagto, which gives 2 here, to learn the length of the list.
    EXPECT_EQ(outra.GetQtdFormasPagto(), 0u);
    EXPECT_TRUE(outra == troca);
}

TEST(CQHDadosEquipamento, DescriptionFlattensWithItsSize) {
    CQHDadosEquipamento equipamento;
    equipamento.SetCodigo("EQ-1");
    _REG_QH_EQUIPAMENTOPS saida{};
    equipamento.CopiarPara(&saida);
    // Without a description, size and pointer are both zero. Nothing was allocated, so the struct
    // can be filled again below without a release.
    EXPECT_EQ(leiaute::Le<uint16_t>(saida, 24), 0u);
    EXPECT_EQ(leiaute::Le<char*>(saida, 64), nullptr);

    equipamento.SetDescricao("Compressor");
    equipamento.CopiarPara(&saida);
    // The size includes the closing zero: 10 characters + 1 = 11.
    EXPECT_EQ(leiaute::Le<uint16_t>(saida, 24), 11u);
    const char* texto = leiaute::Le<char*>(saida, 64);
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(std::memcmp(texto, "Compressor\0", 11), 0);

    CQHDadosEquipamento outro;
    outro.CopiarDe(&saida);
    CQHDadosEquipamento::LiberaCopia(saida);
    EXPECT_TRUE(outro == equipamento);
    EXPECT_EQ(outro.GetDescricao(), "Compressor");
    EXPECT_EQ(outro.GetDados().TamanhoDescricao, 0u);
}

// The zero byte counts towards the 16-bit size. 65535 characters need 65536, one more than the
// field can hold, while 65534 need exactly 65535 and pass.
TEST(CQHDadosEquipamento, DescriptionPastA16BitSizeIsRefused) {
    CQHDadosEquipamento equipamento;
    equipamento.SetDescricao(std::string(65535, 'd'));
    _REG_QH_EQUIPAMENTOPS saida{};
    EXPECT_THROW(equipamento.CopiarPara(&saida), std::length_error);
    // The refused text leaves a null pointer, so there is nothing to release and the same struct
    // is used again for the longest accepted text.
    EXPECT_EQ(leiaute::Le<char*>(saida, 64), nullptr);
    equipamento.SetDescricao(std::string(65534, 'd'));
    equipamento.CopiarPara(&saida);
    EXPECT_EQ(saida.TamanhoDescricao, 65535u);
    CQHDadosEquipamento::LiberaCopia(saida);
}

// Two texts of different lengths travel in one struct, so a swapped size or pointer would show.
TEST(CQHDadosMarcaModelo, TextsRoundTripAndDecideEquality) {
    CQHDadosMarcaModelo marca;
    marca.SetTipo(1);
    marca.SetCodigo("MRC");
    marca.SetDescricao("Marca A");
    _REG_QH_MARCA_MODELOPS saida{};
    marca.CopiarPara(&saida);
    // Sizes count the zero byte: "MRC" gives 3 + 1 = 4 and "Marca A" gives 7 + 1 = 8.
    EXPECT_EQ(leiaute::Le<uint16_t>(saida, 8), 4u);
    EXPECT_EQ(leiaute::Le<uint16_t>(saida, 10), 8u);
    EXPECT_STREQ(leiaute::Le<char*>(saida, 40), "MRC");
    EXPECT_STREQ(leiaute::Le<char*>(saida, 48), "Marca A");
    CQHDadosMarcaModelo outra;
    outra.CopiarDe(&saida);
    CQHDadosMarcaModelo::LiberaCopia(saida);
    EXPECT_TRUE(outra == marca);

    // Changes the description alone, which shows that equality looks at the text and not only at
    // the struct fields.
    outra.SetDescricao("Marca B");
    EXPECT_FALSE(outra == marca);
}

}  // namespace
