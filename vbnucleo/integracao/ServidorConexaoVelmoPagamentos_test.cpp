/*
 * Runs payment form, payment condition and ECF emitter operations against data files written for
 * each test. The ev helpers write records under dados_, the calls go through S(), and every list
 * returned is released by the function that matches its type before the variable is used again.
 * The emitter tests share a fixture with two branches, one user and three emitters. The update
 * tests also compare the file's bytes, so that a refused update is shown to write nothing, and the
 * last one needs a second process to hold the lock.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

using ServidorVelmoPagamentos = ServidorConexaoVelmoTeste;

// The third form carries both trailing marks, so the default search returns two of the three.
TEST_F(ServidorVelmoPagamentos, FormasOrdenadasEExcluidas) {
    ev::GravaFormasPagto(dados_, {{1, "CH", "Cheque pre"}, {2, "CA", "cartao credito"},
                                  {3, "DI", "Dinheiro", 1, 1}});
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    _REG_QH_LISTA_FORMA_PAGAMENTOPS lista{};
    ASSERT_EQ(S().BuscaFormasPagto(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    // Lower-case "cartao credito" ahead of "Cheque pre" shows that the sort ignores case.
    EXPECT_STREQ(lista.Lista[0].Descricao, "cartao credito");
    LiberaLista(&lista);
    filtro.IncluirNaoUtilizadasECF = 1;
    // Words reversed and in another case than the stored "Cheque pre": the filter must match them
    // one by one.
    std::strcpy(filtro.Descricao, "PRE cheque");
    ASSERT_EQ(S().BuscaFormasPagto(filtro, &lista), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    EXPECT_EQ(lista.Lista[0].PonteiroFormaPagto, 1u);
    LiberaLista(&lista);
    _REG_QH_FORMA_PAGAMENTOPS f{};
    // Status 0 with a zero pointer is how a missing code is reported.
    ASSERT_EQ(S().ExisteFormaPagto(std::string("di"), &f), 0);
    EXPECT_EQ(f.PonteiroFormaPagto, 0u);  // deleted: never found by code
    // Reading by position applies no filter, so the same record is still reachable.
    ASSERT_EQ(S().LeFormaPagto(3, &f), 0);
    EXPECT_STREQ(f.Codigo, "DI");
    ASSERT_EQ(S().ExisteFormaPagto(std::u16string(u"ca"), &f), 0);
    EXPECT_EQ(f.PonteiroVelmoFormaPagto, 2u);
}

// The end dates lie around 20261214, the tests' current day. Percentages carry four decimals:
// 500000 is 50.0000, so the first condition is two halves at 30 and 60 days.
TEST_F(ServidorVelmoPagamentos, CondicoesNaOrdemDoArquivoComParcelas) {
    ev::GravaCondicoesPagto(dados_, {{1, 20261213, "30", "Zeta", {{500000, 30}, {500000, 60}}},
                                     {2, 0, "AV", "Alfa", {}},
                                     {3, 20261214, "HJ", "Hoje", {{1000000, 0}}},
                                     {4, 0, "EX", "Excluida", {}, 1}});
    _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    _REG_QH_LISTA_CONDICAO_PAGAMENTOPS lista{};
    ASSERT_EQ(S().BuscaCondicaoPagto(filtro, &lista, 0), 0);
    // Four are written, and the last is marked as deleted.
    ASSERT_EQ(lista.Quantidade, 3u);
    EXPECT_EQ(lista.Lista[0].PonteiroCondicaoPagto, 1u);  // file order
    EXPECT_EQ(lista.Lista[0].QuantidadeParcela, 0u);      // flags 0
    EXPECT_EQ(lista.Lista[0].ListaParcela, nullptr);
    LiberaListaCondicaoPagto(&lista);
    // Condition 1 ended the day before and drops out, which moves conditions 2 and 3 to indexes 0
    // and 1.
    filtro.SomenteValidas = 1;
    ASSERT_EQ(S().BuscaCondicaoPagto(filtro, &lista, 2), 0);
    ASSERT_EQ(lista.Quantidade, 2u);  // yesterday's out, today's and the open one in
    EXPECT_EQ(lista.Lista[0].PonteiroCondicaoPagto, 2u);
    EXPECT_EQ(lista.Lista[1].QuantidadeParcela, 1u);
    LiberaListaCondicaoPagto(&lista);

    _REG_QH_CONDICAO_PAGAMENTOPS c{};
    ASSERT_EQ(S().ExisteCondicaoPagto(std::string("30"), &c, 2), 0);
    ASSERT_EQ(c.QuantidadeParcela, 2u);
    EXPECT_EQ(c.ListaParcela[1].QtdDias, 60u);
    EXPECT_EQ(c.ListaParcela[1].PercentualParcela.int64, 500000);
    delete[] c.ListaParcela;  // the caller owns them after the list was freed
    // A deleted condition can still be read by position. It has no instalments, so there is no
    // array to free here.
    ASSERT_EQ(S().LeCondicaoPagto(4, &c, 2), 0);
    EXPECT_STREQ(c.Nome, "Excluida");
}

// Emitters 1 and 3 belong to branch 1 and emitter 2 to branch 2; emitter 3 is marked as deleted.
// The user is given branch 1 only, so a default search can return just emitter 1.
class ServidorVelmoECF : public ServidorConexaoVelmoTeste {
protected:
    void SetUp() override {
        // Runs before the records are written, as the base fixture looks after the folder they go
        // to.
        ServidorConexaoVelmoTeste::SetUp();
        ev::GravaFiliais(dados_, {{11, "F1", "Matriz"}, {12, "F2", "Loja"}});
        ev::GravaUsuarios(dados_, {{101, "joao", "Joao", {1}, 0, 0, ""}});
        ev::GravaEmissoresECF(dados_, {{1, 1, "C1", "MARCA", "SERIE1", {{170000, "T01"}, {70000, "T02"}}},
                                       {2, 2, "C2", "MARCA", "SERIE2", {}},
                                       {3, 1, "C3", "MARCA", "SERIE3", {}, 1}});
    }
};

TEST_F(ServidorVelmoECF, ListasPelasFiliaisDoUsuario) {
    _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
    _REG_QH_PONTEIROSPS ponteiros{};
    ASSERT_EQ(S().BuscaPonteirosEmissorECF(filtro, &ponteiros), 0);
    EXPECT_EQ(std::vector<uint32_t>(ponteiros.Lista, ponteiros.Lista + ponteiros.Quantidade),
              std::vector<uint32_t>{1});
    LiberaLista(&ponteiros);
    // The filter is set by byte offset here and at 22 below, so this test depends on the exact
    // layout of the struct.
    reinterpret_cast<uint8_t*>(&filtro)[53] = 1;  // all branches
    ASSERT_EQ(S().BuscaPonteirosEmissorECF(filtro, &ponteiros), 0);
    EXPECT_EQ(std::vector<uint32_t>(ponteiros.Lista, ponteiros.Lista + ponteiros.Quantidade),
              (std::vector<uint32_t>{1, 2}));
    LiberaLista(&ponteiros);
    // The all-branches byte is still set, and it has to be: this serial belongs to branch 2. Lower
    // case also checks that the serial is compared without regard to case.
    std::strcpy(reinterpret_cast<char*>(&filtro) + 22, "serie2");
    _REG_QH_LISTA_EMISSOR_ECFPS lista{};
    ASSERT_EQ(S().BuscaEmissorECF(filtro, &lista, 0), 0);
    ASSERT_EQ(lista.Quantidade, 1u);
    EXPECT_EQ(lista.Lista[0].QuantidadeAliquota, 0u);
    LiberaListaEmissorECF(&lista);

    _REG_QH_EMISSOR_ECFPS e{};
    ASSERT_EQ(S().LeEmissorECFFromSerial(std::string("serie3"), &e, 2), 0);  // deleted, by serial
    EXPECT_EQ(e.PonteiroECF, 3u);
    ASSERT_EQ(S().LeEmissorECF(1, &e, 2), 0);
    ASSERT_EQ(e.QuantidadeAliquota, 2u);
    EXPECT_STREQ(e.ListaAliquota[1].CodigoAliquota, "T02");
    EXPECT_EQ(e.NroCaixa, 7);
    delete[] e.ListaAliquota;
    // An object that was never initialised must answer with an error rather than an empty list.
    CServidorConexaoVelmo novo;
    EXPECT_EQ(novo.BuscaPonteirosEmissorECF(filtro, &ponteiros), QH_E_NAO_INICIALIZADO);
}

// The emitter is found by its serial, again in another case, and its record is rewritten with the
// printer's data.
TEST_F(ServidorVelmoECF, AtualizaOQueAImpressoraInformou) {
    _REG_QH_INFO_EMISSOR_ECFPS info{};
    info.DataSB = 20260101;
    info.HoraSB = 101010;
    std::strcpy(info.Marca, "NOVA");
    std::strcpy(info.Modelo, "MOD2");
    std::strcpy(info.NumeroSerial, "serie2");
    std::strcpy(info.VersaoSB, "02.00");
    std::strcpy(info.Tipo, "ECF-PDV");
    info.MFAdicional = 'S';
    _REG_QH_EMISSOR_ECFPS e{};
    ASSERT_EQ(S().AtualizaEmissorECF(&info, &e), 0);
    EXPECT_EQ(e.PonteiroECF, 2u);
    EXPECT_STREQ(e.Marca, "NOVA");
    EXPECT_EQ(e.DataSB, 20260101u);
    // Read back from disk, since the returned struct alone would not prove that the record was
    // saved. The offsets are positions within the 248-byte record.
    const auto disco = Registro<std::array<uint8_t, 248>>(Dados("QHECFCAB.DAT"), 2);
    EXPECT_EQ(disco[87], 0);      // the old model's tail cleared
    EXPECT_EQ(disco[135], 'R');   // past the cleared ranges: untouched
    EXPECT_EQ(disco[210], 0x5A);
    EXPECT_EQ(disco[42], 'S');
    // The changed record's digest is its own again.
    EXPECT_TRUE(S().GetGeradorMD5()->VerificaMD5Registro(disco.data(), 248));

    // An unknown serial: not found, nothing written.
    const std::string antes = Le(Dados("QHECFCAB.DAT"));
    std::strcpy(info.NumeroSerial, "NENHUMA");
    EXPECT_EQ(S().AtualizaEmissorECF(&info, &e), QH_E_REGISTRO_INVALIDO);
    // The struct held emitter 2 from the first call, so the zero shows that a failed call clears
    // it.
    EXPECT_EQ(e.PonteiroECF, 0u);
    EXPECT_EQ(Le(Dados("QHECFCAB.DAT")), antes);
}

// A child process creates mark 4 in the same folder and keeps it until told to stop. Meanwhile the
// update has to fail with the file status and leave the file as it was.
TEST_F(ServidorVelmoECF, SemATravaNadaEGravado) {
    const std::string pasta = dados_;
    Filho outro([&pasta](Filho& f) {
        CQHArqMarca marca;
        if (marca.CriaMarca(pasta, 4) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    // Waits until the child holds the mark; without this the update could run first and succeed.
    ASSERT_TRUE(outro.Aguarda());
    const std::string antes = Le(Dados("QHECFCAB.DAT"));
    _REG_QH_INFO_EMISSOR_ECFPS info{};
    std::strcpy(info.NumeroSerial, "SERIE1");
    std::strcpy(info.Marca, "OUTRA");
    _REG_QH_EMISSOR_ECFPS e{};
    EXPECT_EQ(S().AtualizaEmissorECF(&info, &e), StatusArquivo(1981));
    EXPECT_EQ(Le(Dados("QHECFCAB.DAT")), antes);
    // Lets the child finish. Its exit value of 0 confirms that it had obtained the mark, as it
    // returns 1 otherwise.
    outro.Sinaliza();
    EXPECT_EQ(outro.Termina(), 0);
}

}  // namespace
