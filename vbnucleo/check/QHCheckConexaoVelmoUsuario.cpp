// The user family of CQHCheckConexaoVelmo: users, their branches and their
// permissions.

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckConexaoVelmo.h"
#include "vbnucleo/check/QHCheckConexaoVelmoCampos.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace camposvelmo;
using namespace mensagenscheck;

namespace {

// Severity given to failures of the check itself, such as a buffer that can't be had, as against
// TipoMensagemReferencia, used for a missing password.
constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
// Numbers of the special steps: an Esp entry of the user table carries one, and the lambda in
// CheckUsuario compares it to choose the routine. The two values must stay distinct, or one entry
// would run both routines.
constexpr int kFiliaisAtivas = 1;
constexpr int kSenha = 2;
// The name field ends here (36 + 40 = 76). The password bytes have no table entry of their own, so
// VerificaSenha finds them by this offset.
constexpr uint16_t kOffsetSenha = 76;

// Layout of the 184-byte user record. The tail leaves no gap: filler 97 + 55 = 152, where the MD5
// begins, and 184 - 152 leaves its 32 bytes. The Esp entries stand for the parts that need a
// second file to be judged: the branch list at 12 and the password at 76.
constexpr C kUsuario[] = {
    Esp(kFiliaisAtivas),
    Texto(18, 18, "Apelido", false),
    Fim(36, 40, "Nome"),
    Esp(kSenha),
    Ind(94, "Testar Enter"),
    Ind(95, "Usuário Supervisor"),
    Ind(96, "Excluído"),
    Filler(97, 55),
    MD5(152),
};

// An 8-byte record: a branch reference at its start and two filler bytes at its end, 6 + 2 = 8.
constexpr C kUsuarioFilial[] = {
    Ref(0, R::Filial, true),
    Filler(6, 2),
};

// One byte per permission, 0 or 1, at a fixed offset of a 256-byte record. Filler runs fill the
// space between groups, for example 20 + 12 = 32, where the next group starts, and the last one
// ends the record at 239 + 17 = 256. To give a filler byte a permission, cut it out of its run
// too, or a 1 there would still be reported as filler.
constexpr C kUsuarioPermissao[] = {
    Ref(0, R::Usuario, true),
    Ind(4, "Permissão - Manter Propriedades Geral"),
    Ind(5, "Permissão - Manter Propriedades Filial"),
    Ind(6, "Permissão - Exibir Saldo Estoque"),
    Ind(7, "Permissão - Exibir Totalizadores"),
    Ind(8, "Permissão - Importar Cadatros"),
    Ind(9, "Permissão - Configurar Impressora Fiscal"),
    Ind(12, "Permissão - Programar ECF Forma Pagamento"),
    Ind(13, "Permissão - Programar ECF Alíquota"),
    Ind(14, "Permissão - Consultar Permissão Usuario"),
    Ind(15, "Permissão - Manter Permissão Usuário"),
    Ind(16, "Permissão - Exibir Monitoramento Sincronização"),
    Ind(17, "Permissão - Exibir Troca Operador"),
    Ind(19, "Permissão - Configurar Atalhos"),
    Filler(20, 12),
    Ind(32, "Permissão - Consultar Pré-Venda"),
    Ind(33, "Permissão - Manter Pré-Venda"),
    Ind(34, "Permissão - Conceder Desconto Item PV"),
    Ind(35, "Permissão - Conceder Desconto Especial PV"),
    Filler(36, 28),
    Ind(64, "Permissão - Consultar DAV"),
    Ind(65, "Permissão - Manter DAV"),
    Ind(66, "Permissão - Recusar DAV"),
    Ind(67, "Permissão - Conceder Desconto Item DAV"),
    Ind(68, "Permissão - Impressão PDF DAV"),
    Ind(69, "Permissão - Conceder Desconto Especial DAV"),
    Filler(70, 10),
    Ind(80, "Permissão - Consultar DAV-OS"),
    Ind(81, "Permissão - Manter DAV-OS"),
    Ind(82, "Permissão - Recusar DAV-OS"),
    Ind(83, "Permissão - Conceder Desconto Item DAV-OS"),
    Ind(84, "Permissão - Impressão PDF DAV-OS"),
    Ind(85, "Permissão - Conceder Desconto Especial DAV-OS"),
    Filler(86, 10),
    Ind(96, "Permissão - Consultar Mapa Resumo"),
    Ind(97, "Permissão - Manter Mapa Resumo"),
    Ind(98, "Permissão - Integrar CN"),
    Ind(99, "Permissão - Integrar MT"),
    Filler(100, 28),
    Ind(128, "Permissão - Consultar Cupom Emitido"),
    Ind(129, "Permissão - Integrar FT"),
    Ind(130, "Permissão - Integrar ES"),
    Ind(131, "Permissão - Integrar FN"),
    Filler(132, 28),
    Ind(160, "Permissão - Emitir Cupom Fiscal"),
    Ind(161, "Permissão - Conceder Desconto Item CF"),
    Ind(162, "Permissão - Conceder Desconto Especial CF"),
    Ind(163, "Permissão - Cancelar Cupom Fiscal"),
    Ind(164, "Permissão - Cancelar Cupom Fiscal Item"),
    Ind(165, "Permissão - Emitir Pré-Venda"),
    Ind(166, "Permissão - Emitir DAV"),
    Ind(167, "Permissão - Imprimir DAV"),
    Ind(168, "Permissão - Atualizar Base Dados Local"),
    Ind(169, "Permissão - Encerrar ECF"),
    Ind(170, "Permissão - Efetuar Abertura Dia"),
    Ind(171, "Permissão - Efetuar Fechamento Dia"),
    Ind(172, "Permissão - Efetuar Suprimento"),
    Ind(173, "Permissão - Efetuar Sangria"),
    Ind(174, "Permissão - Efetuar Transação Administrativa TEF"),
    Ind(175, "Permissão - Exibir Informações Impressora"),
    Ind(176, "Permissão - Efetuar Abertura Gaveta"),
    Ind(177, "Permissão - Efetuar Troca Operador"),
    Ind(178, "Permissão - Informar Peso Balança"),
    Ind(179, "Permissão - Arquivo Eletrônico Espelho MFD"),
    Ind(180, "Permissão - Arquivo Eletrônico Cotepe 17/04"),
    Ind(181, "Permissão - Relatório Gerencial DAV Emitidos"),
    Ind(182, "Permissão - Relatório Gerencial Meios de Pagamento"),
    Ind(183, "Permissão - Emitir Nota Manual"),
    Ind(184, "Permissão - Autorizar Venda Bloqueada"),
    Filler(185, 7),
    Ind(192, "Permissão - Consultar RVM"),
    Ind(193, "Permissão - Manter RVM"),
    Filler(194, 15),
    Ind(209, "Permissão - Manter Exportação Produtos"),
    Ind(210, "Permissão - Consultar Exportação Produtos"),
    Ind(211, "Permissão - Excluir Exportação Produtos"),
    Ind(212, "Permissão - Manter Exportação Cupons"),
    Ind(213, "Permissão - Consultar Exportação Cupons"),
    Ind(214, "Permissão - Excluir ExportacaoCupons"),
    Filler(215, 9),
    Ind(224, "Permissão - Emitir Relatório Cupons Emitidos"),
    Ind(225, "Permissão - Emitir Formulário Mapas Resumo"),
    Ind(226, "Permissão - Emitir Relatório Mapas Resumo"),
    Ind(227, "Permissão - Emitir Relatorio Log COO"),
    Ind(228, "Permissão - Arquivo Eletrônico Cotepe 3505"),
    Ind(229, "Permissão - Emitir Relatório Totalizadores Formas Pagamento"),
    Ind(230, "Permissão - Arquivo Eletrônico SpedFiscal"),
    Ind(231, "Permissão - Arquivo Eletrônico Sintegra"),
    Ind(232, "Permissão - Emitir Relatório Troca Operador"),
    Ind(233, "Permissão - Emitir Relatório Totalizadores Alíquotas"),
    Ind(234, "Permissão - Emitir Relatório Total Vendas"),
    Ind(235, "Permissão - Emitir Relatório Transações TEF"),
    Ind(236, "Permissão - Arquivo Eletrônico SpedFiscal 1600"),
    Filler(239, 17),
};

}  // namespace

// Describes the files of the family and leaves the walk to CheckFamilia. The sections come out in
// the order of the array.
long CQHCheckConexaoVelmo::CheckUsuario() {
    // Captures this because both routines add their lines to this object. A number that matches
    // neither test does nothing.
    const PassoEspecial usuario = [this](int passo, const uint8_t* r) {
        if (passo == kFiliaisAtivas) VerificaFiliaisAtivas(r);
        if (passo == kSenha) VerificaSenha(r);
    };
    // Each length must equal the end of its layout table: 152 + 32, 6 + 2 and 239 + 17. An empty
    // last member goes with a table that has no Esp entries.
    const ArquivoFamilia arquivos[] = {
        {0x1, "usuário", &CQHArquivos::GetArqUsuario, 184, kUsuario, usuario},
        {0x2, "usuário filial", &CQHArquivos::GetArqUsuarioFilial, 8, kUsuarioFilial, {}},
        {0x4,
         "usuário permissão",
         &CQHArquivos::GetArqUsuarioPermissao,
         256,
         kUsuarioPermissao,
         {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Usuario), arquivos);
}

// Checks the list of branches that a user points to: a first position and a count into the
// user-branch file. With first 7 and count 3 in a file of 8 records, positions 7 and 8 are read
// and 9 gives the read failure. A first position of 4 with count 0 is reported as an invalid
// "Filiais Ativas".
void CQHCheckConexaoVelmo::VerificaFiliaisAtivas(const uint8_t* r) {
    CQHArqBufferUsuario* buffer = nullptr;
    if (CheckBuffer->GetBufferUsuario(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    uint32_t primeiro = 0;
    uint16_t quantidade = 0;
    // Copied out byte by byte because r is a raw record: a cast pointer would assume an alignment
    // and a type that the bytes don't have.
    std::memcpy(&primeiro, r + 12, sizeof primeiro);
    std::memcpy(&quantidade, r + 16, sizeof quantidade);
    VerificaFilhos(quantidade, primeiro, &buffer->ArqUsuarioFilial, "Filiais Ativas");
}

// The record's own password field is always zero here: the password lives
// only as a salted hash in the user's hash record. "Senha" is therefore
// present when that record holds a hash, and the field's bytes are checked
// as filler (a byte there would be a password in the clear; no line ever
// shows them).
void CQHCheckConexaoVelmo::VerificaSenha(const uint8_t* r) {
    CQHArqBufferUsuario* buffer = nullptr;
    if (CheckBuffer->GetBufferUsuario(&buffer, true) < 0) {
        // No return here, unlike in VerificaFiliaisAtivas: the filler check below needs just the
        // record's own bytes and still runs.
        AdicionaMensagem(kFalhaInicializacao, kErro);
    } else {
        REG_QH_USUARIO_HASH hash{};
        // The hash record has the same position as its user, so user 1 is matched with hash record
        // 1. A record that can't be read counts as an absent password, not as a read failure.
        const bool lido = buffer->ArqUsuarioHash.LeRegistro(PosicaoRegistro, &hash) == 0;
        // A zeroed record has an iteration count of 0, which is how a user without a hash is told
        // apart.
        const bool presente = lido && hash.Iteracoes != 0;
        // Must come after the line above, which still needs the hash's fields; from here on just
        // the flag is used.
        CQHSenhaUsuario::Apaga(&hash, sizeof hash);
        if (!presente) AdicionaRegistro(TipoMensagemReferencia, kTextoObrigatorio, "Senha");
    }
    VerificaFiller(r + kOffsetSenha, CQHSenhaUsuario::kTamanhoCampo);
}
