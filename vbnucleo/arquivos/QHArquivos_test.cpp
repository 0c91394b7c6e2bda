/*
 * Checks the path catalogue against real temporary folders: which folder each flag pair leads to,
 * what is created on disk, what happens when a folder or company is unknown, and how period names
 * and file lists come out. The fixture supplies a registered company, its data folder and an
 * installation folder, plus the helpers Dados, Transf and Replicado that build the expected paths.
 * A test usually makes its own CQHArquivos and initialises it first, because the folders are read
 * at that moment; changes to the settings must therefore come before Inicializa.
 */
#include "vbnucleo/arquivos/QHArquivos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/arquivos/BaseTeste.h"

namespace {

// Adds nothing to BaseTeste; it only gives these tests a suite name of their own.
class CQHArquivosTeste : public BaseTeste {};

using Getter = std::string (CQHArquivos::*)(bool, bool) const;

}  // namespace

// Table-driven: each row pairs a getter with its literal name, and the loop tries it with all four
// flag pairs. The names are written out again here so that a changed letter in the catalogue,
// which would point the program at another file, makes the test fail.
TEST_F(CQHArquivosTeste, EveryGetterNamesItsFileInTheFolderOfTheFlags) {
    // The getter is a pointer to a const member function, so one loop can call them all on the
    // same object.
    struct Caso {
        Getter getter;
        const char* nome;
    } casos[] = {
        {&CQHArquivos::GetArqVersao, "QHVERSAO.DAT"},
        {&CQHArquivos::GetArqAtalho, "QHATALHO.DAT"},
        {&CQHArquivos::GetArqMestre, "QHMESTRE.DAT"},
        {&CQHArquivos::GetArqMestreFilial, "QHMESFIL.DAT"},
        {&CQHArquivos::GetArqLimiteDesconto, "QHLIMDES.DAT"},
        {&CQHArquivos::GetArqControleECF, "QHCTRECF.DAT"},
        {&CQHArquivos::GetArqSincronizacao, "QHSINCRO.DAT"},
        {&CQHArquivos::GetArqTrocaOperador, "QHTRO"},
        {&CQHArquivos::GetArqTrocaOperadorPagto, "QHTOP"},
        {&CQHArquivos::GetArqControleCOO, "QHCOO"},
        {&CQHArquivos::GetArqCtrlAtualizacao, "QHCCONTR.DAT"},
        {&CQHArquivos::GetArqEmpresa, "QHEMPRES.DAT"},
        {&CQHArquivos::GetArqFilial, "QHFILIAL.DAT"},
        {&CQHArquivos::GetArqUsuario, "QHUSUARI.DAT"},
        {&CQHArquivos::GetArqUsuarioFilial, "QHUSUFIL.DAT"},
        {&CQHArquivos::GetArqUsuarioHash, "QHUSUHSH.DAT"},
        {&CQHArquivos::GetArqUsuarioPermissao, "QHUSUPRM.DAT"},
        {&CQHArquivos::GetArqCliente, "QHCLIENT.DAT"},
        {&CQHArquivos::GetArqVendedor, "QHVENDED.DAT"},
        {&CQHArquivos::GetArqFormaPagto, "QHFRMPGT.DAT"},
        {&CQHArquivos::GetArqCondicaoPagto, "QHCNDPGT.DAT"},
        {&CQHArquivos::GetArqCondicaoParcelas, "QHCNDPCL.DAT"},
        {&CQHArquivos::GetArqMensagem, "QHMENSGM.DAT"},
        {&CQHArquivos::GetArqTabelaPreco, "QHTABPRE.DAT"},
        {&CQHArquivos::GetArqTabelaPrecoItem, "QHTPRITM.DAT"},
        {&CQHArquivos::GetArqUnidadeMedida, "QHMEDIDA.DAT"},
        {&CQHArquivos::GetArqProdutoServico, "QHPROSRV.DAT"},
        {&CQHArquivos::GetArqProdutoServicoChave, "QHPSCHAV.DAT"},
        {&CQHArquivos::GetArqProdutoServicoCodigo, "QHPSCODI.DAT"},
        {&CQHArquivos::GetArqProdutoServicoICMS, "QHPSICMS.DAT"},
        {&CQHArquivos::GetArqProdutoServicoISS, "QHPSAISS.DAT"},
        {&CQHArquivos::GetArqProdutoServicoIPI, "QHPSAIPI.DAT"},
        {&CQHArquivos::GetArqProdutoServicoPisCofins, "QHPSPCOF.DAT"},
        {&CQHArquivos::GetArqProdutoServicoComposicao, "QHPSCOMP.DAT"},
        {&CQHArquivos::GetArqProdutoServicoInfoFiscal, "QHPSINFI.DAT"},
        {&CQHArquivos::GetArqProdutoGrade, "QHPRGRAD.DAT"},
        {&CQHArquivos::GetArqProdutoGradeItem, "QHPRGRIT.DAT"},
        {&CQHArquivos::GetArqProdutoServicoInfoExtra, "QHPSINEX.DAT"},
        {&CQHArquivos::GetArqSaldoEstoque, "QHSLDES"},
        {&CQHArquivos::GetArqCtrlEstoque, "QHCTRES.DAT"},
        {&CQHArquivos::GetArqEmissoraECF, "QHECFCAB.DAT"},
        {&CQHArquivos::GetArqEmissoraECFAliquota, "QHECFALI.DAT"},
        {&CQHArquivos::GetArqEquipamento, "QHEQPCAB.DAT"},
        {&CQHArquivos::GetArqEquipamentoTextos, "QHEQPTXT.DAT"},
        {&CQHArquivos::GetArqMarcaModelo, "QHMARMOD.DAT"},
        {&CQHArquivos::GetArqMarcaModeloTextos, "QHMARTXT.DAT"},
        {&CQHArquivos::GetArqCategoria, "QHCATEGO.DAT"},
        {&CQHArquivos::GetArqConfiguracoes, "QHCONFIG.DAT"},
        {&CQHArquivos::GetArqExportacao, "QHEXPCAB.DAT"},
        {&CQHArquivos::GetArqExportacaoCampo, "QHEXPCMP.DAT"},
        {&CQHArquivos::GetArqExportacaoCategoria, "QHEXPCTG.DAT"},
        {&CQHArquivos::GetArqPVDAVCtrl, "QHPVDAVC.DAT"},
        {&CQHArquivos::GetArqPVDAV, "QHPV"},
        {&CQHArquivos::GetArqPVDAVItem, "QHPI"},
        {&CQHArquivos::GetArqPVDAVLoteItem, "QHPL"},
        {&CQHArquivos::GetArqPVDAVParcela, "QHPP"},
        {&CQHArquivos::GetArqPVDAVRelacionamento, "QHPR"},
        {&CQHArquivos::GetArqPVDAVTextos, "QHPT"},
        {&CQHArquivos::GetArqPVDAVComposicao, "QHPC"},
        {&CQHArquivos::GetArqPVDAVInfoOS, "QHPO"},
        {&CQHArquivos::GetArqPVDAVLog, "QHPA"},
        {&CQHArquivos::GetArqCupomCupom, "QHCXCF"},
        {&CQHArquivos::GetArqCupomItem, "QHCXIT"},
        {&CQHArquivos::GetArqCupomItemLote, "QHCXIL"},
        {&CQHArquivos::GetArqCupomPagamento, "QHCXPG"},
        {&CQHArquivos::GetArqCupomParcela, "QHCXPC"},
        {&CQHArquivos::GetArqCupomFormaPagto, "QHCXFP"},
        {&CQHArquivos::GetArqCupomMovimentoCaixa, "QHCXMC"},
        {&CQHArquivos::GetArqCupomIndiceParcelaPagto, "QHCXIP"},
        {&CQHArquivos::GetArqCupomTEF, "QHCXTF"},
        {&CQHArquivos::GetArqCupomCheque, "QHCXCH"},
        {&CQHArquivos::GetArqCupomDadosCliente, "QHCXCL"},
        {&CQHArquivos::GetArqCupomNotaFiscal, "QHCXNF"},
        {&CQHArquivos::GetArqCupomTexto, "QHCXTX"},
        {&CQHArquivos::GetArqCupomEspelho, "QHCXES"},
        {&CQHArquivos::GetArqMapaResumo, "QHMRCAB"},
        {&CQHArquivos::GetArqMapaResumoTotalizador, "QHMRTOT"},
        {&CQHArquivos::GetArqMapaResumoContador, "QHMRCON"},
        {&CQHArquivos::GetArqMapaResumoImpressao, "QHMRIMP"},
        {&CQHArquivos::GetArqIntegracao, "QHITG"},
    };
    // Pins the size of the table: a row added or dropped by accident stops the test, and a
    // deliberate change has to update this number too.
    ASSERT_EQ(std::size(casos), 80u);
    CQHArquivos arquivos;
    // An assertion that ends the test, since without folders each comparison below would fail for
    // the same reason.
    ASSERT_EQ(arquivos.Inicializa(kEmpresa, 1, 1), 0);
    for (const Caso& c : casos) {
        // Puts the file name into the failure message, as otherwise the line number would be the
        // same for every row.
        SCOPED_TRACE(c.nome);
        // The four lines cover the four folders. Should GetPath swap its two flags, the second and
        // third would fail while the first and last still passed.
        EXPECT_EQ((arquivos.*c.getter)(false, false), Dados(c.nome));
        EXPECT_EQ((arquivos.*c.getter)(false, true), Transf(c.nome));
        EXPECT_EQ((arquivos.*c.getter)(true, false), Replicado(c.nome));
        // The transfer folder of the replicated base lies inside that base, hence "Transf/" is
        // passed to Replicado as part of the name.
        EXPECT_EQ((arquivos.*c.getter)(true, true), Replicado("Transf/") + c.nome);
    }
}

// Follows one object through its life: empty before Inicializa, filled after it, copied, and empty
// again after Finaliza.
TEST_F(CQHArquivosTeste, FoldersAreWorkedOutAndTheDerivedOnesCreated) {
    CQHArquivos arquivos;
    EXPECT_EQ(arquivos.GetDiretorioDados(), "");
    ASSERT_EQ(arquivos.Inicializa(kEmpresa, 1, 1), 0);
    // The data folder carries a closing separator while the three below do not. The expected texts
    // fix that difference, which code that joins paths by hand would trip over.
    EXPECT_EQ(arquivos.GetDiretorioDados(), dados_ + "/");
    EXPECT_EQ(arquivos.GetDiretorioLocal(), instalacao_ + "/Replicado");
    EXPECT_EQ(arquivos.GetDiretorioTransferencia(), dados_ + "/Transf");
    EXPECT_EQ(arquivos.GetDiretorioTransferenciaReplicado(), instalacao_ + "/Replicado/Transf");
    // Asked of the disk and not of the object: Inicializa must have created the transfer folder,
    // not just named it.
    EXPECT_TRUE(std::filesystem::is_directory(dados_ + "/Transf"));
    EXPECT_TRUE(std::filesystem::is_directory(instalacao_ + "/Replicado/Transf"));
    // The lock folder is never a transfer folder.
    EXPECT_EQ(arquivos.GetDiretorioMarca(false), dados_ + "/");
    EXPECT_EQ(arquivos.GetDiretorioMarca(true), instalacao_ + "/Replicado");

    // The copy is never initialised itself, so a correct path from it shows that the folders and
    // the company code travel with the copy.
    CQHArquivos copia(arquivos);
    EXPECT_EQ(copia.GetArqCliente(false, true), Transf("QHCLIENT.DAT"));
    EXPECT_EQ(copia.GetEmpresa(), kEmpresa);

    // After this the object is back to bare names, even for the replicated transfer folder, which
    // had been created on disk.
    ASSERT_EQ(arquivos.Finaliza(), 0);
    EXPECT_EQ(arquivos.GetDiretorioDados(), "");
    EXPECT_EQ(arquivos.GetArqCliente(true, true), "QHCLIENT.DAT");
}

// The same data folder is registered for a second company, this time with a separator at its end.
// Both objects must give identical paths, with neither a doubled separator nor a missing one.
TEST_F(CQHArquivosTeste, ValueWithClosingSeparatorGivesTheSamePaths) {
    RegistraEmpresa("002", dados_ + "/");
    CQHArquivos com;
    CQHArquivos sem;
    ASSERT_EQ(com.Inicializa("002", 1, 1), 0);
    ASSERT_EQ(sem.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(com.GetArqCliente(false, false), sem.GetArqCliente(false, false));
    // The transfer folder is derived from the registered value, so it is compared separately.
    EXPECT_EQ(com.GetArqCliente(false, true), sem.GetArqCliente(false, true));
}

// Without a registered data folder nothing may be made in the folder the
// process happens to run in.
TEST_F(CQHArquivosTeste, UnregisteredCompanyGivesBareNamesAndCreatesNothingInWorkingFolder) {
    // An empty folder of its own as working folder makes anything created there by mistake
    // visible.
    PastaTemporaria trabalho;
    const std::string antes = std::filesystem::current_path().string();
    std::filesystem::current_path(trabalho.Caminho());
    CQHArquivos arquivos;
    const long r = arquivos.Inicializa("999", 1, 1);
    // Put back before the checks, so that a failing one cannot leave the later tests running in
    // the temporary folder.
    std::filesystem::current_path(antes);

    // An unknown company is not an error for Inicializa; only the empty folders show it.
    EXPECT_EQ(r, 0);
    EXPECT_EQ(arquivos.GetArqCliente(false, false), "QHCLIENT.DAT");
    // The same bare name as the line above: with no folder, the transfer flag makes no difference
    // to the path.
    EXPECT_EQ(arquivos.GetArqCliente(false, true), "QHCLIENT.DAT");
    EXPECT_EQ(arquivos.GetDiretorioMarca(false), "");
    // This would fail if the transfer folder were worked out under an empty data folder, since a
    // relative "Transf" would land here.
    EXPECT_TRUE(std::filesystem::is_empty(trabalho.Caminho()));
}

// The reverse of the unregistered company: the replicated pair is missing and the company's pair
// must still work.
TEST_F(CQHArquivosTeste, NoInstallationFolderLeavesTheLocalFoldersEmpty) {
    // Removes the value before the object is initialised; an object that already held its folders
    // would not notice the change.
    Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path");
    CQHArquivos arquivos;
    ASSERT_EQ(arquivos.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(arquivos.GetDiretorioLocal(), "");
    EXPECT_EQ(arquivos.GetDiretorioTransferenciaReplicado(), "");
    EXPECT_EQ(arquivos.GetArqCliente(false, false), Dados("QHCLIENT.DAT"));
}

// Covers codes that would leave the folder ("../dados"), add a level ("a/b"), end in a space or
// hold a semicolon.
TEST_F(CQHArquivosTeste, CompanyCodeThatIsNoSafeFolderNameIsRefused) {
    ApresentadorFalso apresentador;
    for (const char* empresa : {"../dados", "a/b", "001 ", "x;y"}) {
        SCOPED_TRACE(empresa);
        // Each code is registered with a folder that exists, so the empty texts below come from
        // the refusal of the code and not from a missing registration.
        RegistraEmpresa(empresa, dados_);
        // The recorder is shared by all rounds, so it is emptied to let the count below speak for
        // one code only.
        apresentador.caixas.clear();
        CQHArquivos arquivos;
        arquivos.Inicializa(empresa, 1, 1);
        EXPECT_EQ(arquivos.GetDiretorioDados(), "");
        EXPECT_EQ(arquivos.GetDiretorioTransferencia(), "");
        // Exactly one box for each refused code. The check has to end the test on failure, because
        // the next line reads the first element.
        ASSERT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(apresentador.caixas[0].numero, 90001);
    }
}

// Covers the three ways of completing a prefix, both with a getter's full path and with a bare
// prefix, and the edge cases zero, exact width, negative and too wide.
TEST_F(CQHArquivosTeste, PeriodNamesAreCompleted) {
    CQHArquivos arquivos;
    ASSERT_EQ(arquivos.Inicializa(kEmpresa, 1, 1), 0);
    struct Caso {
        std::string obtido;
        std::string esperado;
    } casos[] = {
        {arquivos.MontaArquivoMA(arquivos.GetArqPVDAV(false, false), 201507),
         Dados("QHPV201507.DAT")},
        {arquivos.MontaArquivoDMA(arquivos.GetArqCupomCupom(false, false), 20150710),
         Dados("QHCXCF20150710.DAT")},
        {arquivos.MontaArquivoMA("QHITG", 0), "QHITG000000.DAT"},
        {arquivos.MontaArquivoDMA("QHCOO", 0), "QHCOO00000000.DAT"},
        {arquivos.MontaArquivoSequencia("QHSLDES", 12, 4), "QHSLDES0012.DAT"},
        {arquivos.MontaArquivoSequencia("QHSLDES", 9999, 4), "QHSLDES9999.DAT"},
        {arquivos.MontaArquivoSequencia("QHSLDES", 0, 4), "QHSLDES0000.DAT"},
        {arquivos.MontaArquivoSequencia("QHSLDES", -5, 4), "QHSLDES-005.DAT"},
        // Wider than the width: the text ends after the width.
        {arquivos.MontaArquivoSequencia("QHSLDES", 123456, 4), "QHSLDES1234.DAT"},
    };
    // The texts were already computed while the table was being filled; the loop only compares
    // them.
    for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

// One vector is used for all four lists, so whatever a method fails to clear shows up in the next
// comparison.
TEST_F(CQHArquivosTeste, FileListsReplaceWhatTheListHeld) {
    CQHArquivos arquivos;
    ASSERT_EQ(arquivos.Inicializa(kEmpresa, 1, 1), 0);
    // Seven entries, more than the five of the first list: writing over the front without emptying
    // would leave two strangers at the end.
    std::vector<std::string> lista = {"x", "y", "z", "w", "v", "u", "t"};

    arquivos.GetListaArqMestre(&lista, false);
    EXPECT_EQ(lista, (std::vector<std::string>{Dados("QHMESTRE.DAT"), Dados("QHMESFIL.DAT"),
                                               Dados("QHCTRECF.DAT"), Dados("QHVERSAO.DAT"),
                                               Dados("QHATALHO.DAT")}));

    // Shorter than the list before it, and taken from the replicated base, so both the clearing
    // and the flag are tested. "QHCOO" stays a prefix without an ending.
    arquivos.GetListaArqCOO(&lista, true);
    EXPECT_EQ(lista, (std::vector<std::string>{Replicado("QHCTRECF.DAT"), Replicado("QHCOO")}));

    arquivos.GetListaArqCupom(&lista, false);
    std::vector<std::string> cupom;
    // The comparison is of whole vectors, so the order counts as well as the names; a prefix added
    // to GetListaArqCupom must be added here at the same position.
    for (const char* p : {"QHCXCF", "QHCXIT", "QHCXIL", "QHCXPG", "QHCXPC", "QHCXFP", "QHCXMC",
                          "QHCXIP", "QHCXTF", "QHCXCH", "QHCXCL", "QHCXNF", "QHCXTX", "QHCXES"}) {
        cupom.push_back(Dados(p));
    }
    EXPECT_EQ(lista, cupom);

    // Goes from fourteen entries down to four, again in the replicated base.
    arquivos.GetListaArqMapaResumo(&lista, true);
    EXPECT_EQ(lista, (std::vector<std::string>{Replicado("QHMRCAB"), Replicado("QHMRTOT"),
                                               Replicado("QHMRCON"), Replicado("QHMRIMP")}));
}
