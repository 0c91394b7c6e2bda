/*
 * Gives each test a CLogicaNotas that is ready for use, with company, modules and full rights in
 * place, and builds matching keys and coupons for it. SetUp has a fixed order: the settings
 * folder, the messages path, the company record, then the logic that reads them. Tests change
 * dados or Permissoes afterwards and read the result through Mensagens.
 */
#pragma once
// Fixture of the invoice program's logic tests: the logic over the in-memory
// test back end, the messages file of the tree, a private settings folder
// and a scripted presenter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnotas/logica/LogicaNotas.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"

namespace notas_teste {

inline uint64_t Chave(uint32_t dia, uint32_t posicao) {
    return CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 514, dia, posicao);
}

// A stored coupon as the data layer returns it.
inline CQHDadosCupom Cupom(uint32_t dia, uint32_t posicao, uint8_t situacao = 1,
                           uint8_t origem = 1) {
    // Day and position go both into the fields and into the key, so the two cannot contradict each
    // other.
    CQHDadosCupom c;
    c.SetDataMovimentacao(dia);
    c.SetDataPosicao(dia);
    c.SetPosicao(posicao);
    c.SetChaveCompostaCupomFiscal(Chave(dia, posicao));
    c.SetSituacao(situacao);
    c.SetTipoOrigem(origem);
    return c;
}

class NotasTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the first Registro write, which would otherwise not go to the test's
        // own folder.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHDadosEmpresa empresa;
        empresa.SetPossuiVelmoComercial(1);
        empresa.SetPossuiVelmoEstoque(1);
        empresa.SetPossuiVelmoFinanceiro(1);
        // Must be registered before InicializaEmpresa asks for the company.
        dados.DefineRegistro(0u, empresa);
        logica.InicializaEmpresa("EMP01", 3, 1);
        Permissoes(true, true);
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // The supervisor mark is independent of the rights, so tests can combine them freely.
    void Permissoes(bool todas, bool supervisor) {
        CQHDadosUsuarioPermissao p;
        const uint8_t v = todas ? 1 : 0;
        p.SetPermissao_ConsultarCupomEmitido(v);
        p.SetPermissao_IntegrarFT(v);
        p.SetPermissao_IntegrarES(v);
        p.SetPermissao_IntegrarFN(v);
        logica.DefineUsuario(p, supervisor);
    }
    // Numbers in the order shown, questions included.
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> numeros;
        for (const auto& c : apresentador.caixas) numeros.push_back(c.numero);
        return numeros;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    // Refers into instala, so it must be declared after it; logica likewise needs registro first.
    CDadosAcessoTeste& dados = instala.Dados();
    CRegistroQHDadosCupom registro;
    CLogicaNotas logica{registro};
};

}  // namespace notas_teste
