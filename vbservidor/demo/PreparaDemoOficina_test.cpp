// What the service-order program reads of the demo site: the makes, models
// and equipment that the ERP update brought over, reached through the
// server's own record paths, and the salesperson's service-order rights.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace {

// Each test builds its own demo site: a temporary settings folder, the base from PreparaBase, then
// velmo_ opened on company DEMO as the tests' reader. No server program is started.
class PreparaDemoOficina : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are looked up through this variable, so it has to be set before the two set-up
        // steps, or they would work on other settings.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        std::string erro;
        ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro))
            << erro;
        // Chosen before Inicializa so that the connection opens on the server's base, where
        // PreparaBase put the import, and not on a local one.
        velmo_.SetBaseLocal(false);
        ASSERT_GE(velmo_.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // Descriptions of the makes (1) or models (2) the server lists.
    std::set<std::string> Descricoes(uint8_t tipo) {
        _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
        filtro.Tipos = tipo;
        _REG_QH_LISTA_MARCA_MODELOPS lista{};
        // EXPECT rather than ASSERT, because gtest's fatal checks can't be used in a function that
        // returns a value.
        EXPECT_GE(velmo_.BuscaMarcaModelo(filtro, &lista), 0);
        std::set<std::string> r;
        for (uint32_t i = 0; i < lista.Quantidade; ++i) {
            EXPECT_EQ(lista.Lista[i].Tipo, tipo);
            // A null description becomes an empty string, since building std::string from null is
            // undefined. The set merges equal descriptions, so callers can test presence but not
            // counts.
            r.insert(lista.Lista[i].Descricao ? lista.Lista[i].Descricao : "");
        }
        LiberaListaMarcaModelo(&lista);
        return r;
    }
    std::string Descricao(uint32_t posicao) {
        _REG_QH_MARCA_MODELOPS m{};
        EXPECT_GE(velmo_.LeMarcaModelo(posicao, &m), 0);
        // The text is copied before the record that owns it is released.
        std::string r = m.Descricao ? m.Descricao : "";
        LiberaMarcaModelo(&m);
        return r;
    }

    // Declared before velmo_, so it is destroyed after it: the connection goes before its folder.
    PastaTemporaria pasta_;
    CServidorConexaoVelmo velmo_;
};

TEST_F(PreparaDemoOficina, CarMakesAndModelsAreListedByKind) {
    const auto marcas = Descricoes(1);
    EXPECT_TRUE(marcas.count("Rodas do Sul Automoveis"));
    EXPECT_TRUE(marcas.count("Motriz Veiculos"));
    EXPECT_FALSE(marcas.count("Sedan RS 1.6")) << "a model is not a make";
    const auto modelos = Descricoes(2);
    for (const char* m : {"Sedan RS 1.6", "Hatch RS 1.0", "Picape MT 2.0", "Van MT Carga"})
        EXPECT_TRUE(modelos.count(m)) << m;
}

// The equipment → make and model fill reads these local positions.
TEST_F(PreparaDemoOficina, EquipmentNamesItsMakeAndModelByLocalPosition) {
    _REG_QH_FILTRO_EQUIPAMENTOPS filtro{};
    _REG_QH_LISTA_EQUIPAMENTOPS lista{};
    ASSERT_GE(velmo_.BuscaEquipamentos(filtro, &lista), 0);
    // Fatal, because entries 0 and 1 are indexed below.
    ASSERT_EQ(lista.Quantidade, 2u);
    // Copied by value so the positions outlive the list; after the release only its plain numbers
    // may be used.
    const _REG_QH_EQUIPAMENTOPS e = lista.Lista[0];
    const uint32_t segundaMarca = lista.Lista[1].PonteiroMarca;
    LiberaListaEquipamento(&lista);
    ASSERT_NE(e.PonteiroMarca, 0u);
    ASSERT_NE(e.PonteiroModelo, 0u);
    EXPECT_EQ(Descricao(e.PonteiroMarca), "ZV Equipamentos");
    EXPECT_EQ(Descricao(e.PonteiroModelo), "ECF Simulado");
    EXPECT_EQ(Descricao(segundaMarca), "Balancas Peso Certo");
}

TEST_F(PreparaDemoOficina, SalespersonKeepsServiceOrdersButCannotRefuseThem) {
    _REG_QH_USUARIO_PERMISSAOPS p{};
    ASSERT_GE(velmo_.LePermissaoUsuario(3, &p), 0);
    EXPECT_EQ(p.Permissao_ConsultarDAVOS, 1);
    EXPECT_EQ(p.Permissao_ManterDAVOS, 1);
    EXPECT_EQ(p.Permissao_ConcederDescontoItemDAVOS, 1);
    EXPECT_EQ(p.Permissao_ImpressaoPDFDAVOS, 1);
    EXPECT_EQ(p.Permissao_RecusarDAVOS, 0);
    // The supervisor's 1 shows that the field is really filled: p starts zeroed, so the
    // salesperson's 0 alone would prove little.
    _REG_QH_USUARIO_PERMISSAOPS s{};
    ASSERT_GE(velmo_.LePermissaoUsuario(1, &s), 0);
    EXPECT_EQ(s.Permissao_RecusarDAVOS, 1);
}

}  // namespace
