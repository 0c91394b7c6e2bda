// Text cuts callers count on, across the ERP-side record classes: a text of
// N - 1 characters stays whole, longer ones keep N - 1.

#include <gtest/gtest.h>

#include <string>

#include "vbnucleo/integracao/QHVQDadosCategoria.h"
#include "vbnucleo/integracao/QHVQDadosCliente.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"
#include "vbnucleo/integracao/QHVQDadosEmissorECFAliquota.h"
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"
#include "vbnucleo/integracao/QHVQDadosFilial.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"
#include "vbnucleo/integracao/QHVQDadosMensagem.h"
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/integracao/QHVQDadosUsuario.h"
#include "vbnucleo/registros/LeiauteTeste.h"

namespace {

// Each row gives a class, a text field, the length handed in and the length expected back. Codigo
// of CQHVQDadosEquipamento is 10 bytes wide, so 10 characters go in and 9 come back. Descricao of
// the same class is the exception: the record holds only an 8-byte slot for it and its length
// apart, so 2000 characters stay whole.
const CasoCorte kCortes[] = {
    VB_CASO_CORTE(CQHVQDadosUsuario, Apelido, 17, 17),
    VB_CASO_CORTE(CQHVQDadosUsuario, Apelido, 18, 17),
    VB_CASO_CORTE(CQHVQDadosUsuario, Senha, 40, 17),
    VB_CASO_CORTE(CQHVQDadosInicializacaoIn, Empresa, 23, 23),
    VB_CASO_CORTE(CQHVQDadosInicializacaoIn, Empresa, 24, 23),
    VB_CASO_CORTE(CQHVQDadosInicializacaoOut, RazaoSocial, 149, 149),
    VB_CASO_CORTE(CQHVQDadosInicializacaoOut, RazaoSocial, 150, 149),
    VB_CASO_CORTE(CQHVQDadosFilial, RazaoSocial, 300, 149),
    VB_CASO_CORTE(CQHVQDadosEmissorECF, NumeroSerial, 29, 29),
    VB_CASO_CORTE(CQHVQDadosEmissorECF, NumeroSerial, 30, 29),
    VB_CASO_CORTE(CQHVQDadosEmissorECF, Codigo, 10, 9),
    VB_CASO_CORTE(CQHVQDadosEmissorECFAliquota, CodigoAliquota, 6, 5),
    VB_CASO_CORTE(CQHVQDadosMensagem, TextoMensagem, 501, 501),
    VB_CASO_CORTE(CQHVQDadosMensagem, TextoMensagem, 502, 501),
    VB_CASO_CORTE(CQHVQDadosCliente, Nome, 60, 51),
    VB_CASO_CORTE(CQHVQDadosCliente, Email, 66, 65),
    VB_CASO_CORTE(CQHVQDadosRelatorioInicializao, Titulo, 100, 99),
    VB_CASO_CORTE(CQHVQDadosRelatorioInicializao, Relatorio, 300, 255),
    VB_CASO_CORTE(CQHVQDadosRelatorioInicializao, Componente, 10, 9),
    VB_CASO_CORTE(CQHVQDadosInicializaGerador, NomeEmpresa, 256, 255),
    VB_CASO_CORTE(CQHVQDadosInicializaGerador, NomeArquivo, 255, 255),
    VB_CASO_CORTE(CQHVQDadosInicializaGerador, RelatorioSelecionado, 256, 255),
    VB_CASO_CORTE(CQHVQDadosInicializaGerador, Modulo, 4, 3),
    VB_CASO_CORTE(CQHVQDadosInicializaGerador, Componente, 4, 3),
    VB_CASO_CORTE(CQHVQDadosNaturezaOperacao, DescricaoLegal, 311, 311),
    VB_CASO_CORTE(CQHVQDadosNaturezaOperacao, DescricaoLegal, 312, 311),
    VB_CASO_CORTE(CQHVQDadosEquipamento, Codigo, 10, 9),
    VB_CASO_CORTE(CQHVQDadosEquipamento, Descricao, 2000, 2000),
    VB_CASO_CORTE(CQHVQDadosCategoria, Descricao, 66, 65),
};

// Empty fixture, needed only to carry the row. GoogleTest registers the table's tests as
// Velmo/CorteVelmo and the plain TEST below as CorteVelmo, so a filter on one name alone does not
// run both.
class CorteVelmo : public testing::TestWithParam<CasoCorte> {};

TEST_P(CorteVelmo, KeepsAtMostTheFieldSizeLessOne) { ConfereCorte(GetParam()); }

// Tests are numbered by row from 0, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Velmo, CorteVelmo, testing::ValuesIn(kCortes));

// A received text field filled to its last byte, with no zero, reads back whole.
TEST(CorteVelmo, ReceivedTextWithoutZeroByteReadsBackWhole) {
    REG_VQQH_USUARIO_V04 r{};
    // The length follows the field's declared width. The rows above show the setter stopping at 17
    // characters, so a completely full Apelido has to be written into the raw record.
    const std::string cheio = TextoDistinto(sizeof r.Apelido);
    // strcpy would add its terminator one byte past the field.
    std::memcpy(r.Apelido, cheio.data(), cheio.size());
    CQHVQDadosUsuario usuario;
    usuario.CopiarDe(&r);
    // A getter that applied the setter's limit of N - 1 would lose the last character here.
    EXPECT_EQ(usuario.GetApelido(), cheio);
}

}  // namespace
