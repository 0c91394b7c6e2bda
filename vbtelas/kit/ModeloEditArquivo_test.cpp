/*
 * Drives the file chooser edit without a window, against a real folder holding one file, "a.txt".
 * The cases cover the existence check on focus loss, dropped files, the chooser callback and the
 * default folder. Warnings are observed through the fixture's recorded message boxes, and the
 * chooser is replaced by a lambda whose answer each step can change.
 */
#include "vbtelas/kit/ModeloEditArquivo.h"

#include "plataforma/SistemaArquivos.h"
#include "vbtelas/kit/ConsultaTeste.h"

namespace {

class ModeloEditArquivoTest : public ConsultaTeste {
protected:
    void SetUp() override {
        // The base fixture is set up first, before its folder is written to and the model is
        // initialised.
        ConsultaTeste::SetUp();
        std::ofstream(pasta.Arquivo("a.txt")) << "x";
        ASSERT_EQ(m.Inicializa("EMP01", 1, 1), 0);
    }
    // Imitates a user who types a path and leaves: SetTextoJanela only stores the text, so
    // TextoAlterado must mark it as changed before the focus goes.
    ResultadoFoco Sai(const std::string& texto) {
        m.SetTextoJanela(texto);
        m.TextoAlterado();
        return m.PerdeFoco(DestinoFoco::Outro, false);
    }

    ModeloEditArquivo m;
};

TEST_F(ModeloEditArquivoTest, ExistenceByTheExactPathPerKind) {
    struct Caso {
        const char* nome;
        int tipo;
        bool pasta;
        bool consistir;
        std::string caminho;
        bool aceito;
    };
    const std::string arquivo = pasta.Arquivo("a.txt");
    // "a.txt" exists and "b.txt" is never created. The pattern "*.txt" would match "a.txt", yet
    // must fail because it is taken literally.
    const std::vector<Caso> casos = {
        {"existing file", 0, false, true, arquivo, true},
        {"missing file", 0, false, true, pasta.Arquivo("b.txt"), false},
        {"pattern is no file", 0, false, true, pasta.Arquivo("*.txt"), false},
        {"save kind", 1, false, true, pasta.Arquivo("b.txt"), true},
        {"not checked", 0, false, false, pasta.Arquivo("b.txt"), true},
        {"folder", 0, true, true, pasta.Caminho(), true},
        {"file where a folder is wanted", 0, true, true, arquivo, false},
    };
    for (const Caso& c : casos) {
        // One model serves all the cases, so old boxes are cleared and all three settings are
        // written again on each pass.
        apresentador.caixas.clear();
        m.SetTipo(c.tipo);
        m.SetSelecionarDiretorio(c.pasta);
        m.SetConsistirSeExiste(c.consistir);
        const ResultadoFoco r = Sai(c.caminho);
        EXPECT_EQ(r.manterFoco, !c.aceito) << c.nome;
        // A refused path must show exactly one message, 274, and an accepted one none.
        EXPECT_EQ(Mensagens(), c.aceito ? std::vector<int32_t>{} : std::vector<int32_t>{274})
            << c.nome;
    }
}

TEST_F(ModeloEditArquivoTest, DroppedFilesTakeTheFirst) {
    m.SetStatic(5);
    m.SoltaArquivos({pasta.Arquivo("a.txt"), "/outro"});
    EXPECT_EQ(m.GetText(), pasta.Arquivo("a.txt"));
    EXPECT_EQ(m.GetEstado(), ModeloEditConsulta::Encontrado);
    EXPECT_EQ(m.GetTextoRotulo(), pasta.Arquivo("a.txt"));
    // A 300-byte path is cut to kTamanhoMaximoCaminho, 260.
    m.SoltaArquivos({std::string(300, 'x')});
    EXPECT_EQ(m.GetText().size(), 260u);
}

TEST_F(ModeloEditArquivoTest, LookupAsksTheChooserAndMovesOnWhenTheTextChanged) {
    PedidoArquivo pedido;
    std::optional<std::string> resposta;
    // Both variables are captured by reference, so the test can read the last request and set the
    // next answer. While resposta holds no value, the chooser acts as if cancelled.
    m.escolhe = [&](const PedidoArquivo& p) {
        pedido = p;
        return resposta;
    };
    m.SetDiretorioPadrao("/dados");
    EXPECT_EQ(m.GetDiretorioPadrao(), "/dados/");
    m.SetTipo(1);
    m.SetTextoJanela("/x");
    // Cancelling keeps "/x" and reports no change, although the request was already filled in.
    EXPECT_FALSE(m.FazConsulta());
    EXPECT_EQ(m.GetText(), "/x");
    EXPECT_TRUE(pedido.salvar);
    EXPECT_EQ(pedido.diretorioInicial, "/dados/");
    EXPECT_EQ(pedido.filtro, "Todos os Arquivos (*.*)|*.*||");
    resposta = "/X";
    EXPECT_FALSE(m.FazConsulta());  // the same path in another case
    resposta = "/y";
    // The previous lookup left "/X", so "/y" is a real change.
    EXPECT_TRUE(m.FazConsulta());
    EXPECT_EQ(m.GetText(), "/y");
    // A folder browser answering an empty path changes nothing.
    m.SetSelecionarDiretorio(true);
    // This is an answer holding an empty string, unlike the missing value that stands for Cancel.
    resposta = "";
    EXPECT_FALSE(m.FazConsulta());
    EXPECT_EQ(m.GetText(), "/y");
}

TEST_F(ModeloEditArquivoTest, DefaultFolderIsTheParentOfTheHelpFolder) {
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Ajuda",
                                     "/opt/vb/ajuda"));
    // A new model is built because the default folder is worked out in the constructor; m was
    // created before the value was written.
    EXPECT_EQ(ModeloEditArquivo().GetDiretorioPadrao(), "/opt/vb/");
    EXPECT_TRUE(ModeloEditArquivo::DiretorioExiste(pasta.Caminho()));
    EXPECT_FALSE(ModeloEditArquivo::DiretorioExiste(pasta.Arquivo("a.txt")));
}

}  // namespace
