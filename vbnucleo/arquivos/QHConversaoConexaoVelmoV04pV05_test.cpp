// The ERP-connection steps: brand/model texts, products, printers, stock
// selection, permissions, payment forms, users and their passwords, codes.

#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV04pV05.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plataforma/Registro.h"
#include "vbnucleo/arquivos/BaseConversaoTeste.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace fs = std::filesystem;

namespace {

class CQHConversaoConexaoVelmo : public BaseConversaoTeste {
protected:
    // Writes the version 1 base, then a version record whose second number, the one these steps
    // read and raise, is versao. The tests find that number again at byte 12. The data files stay
    // as GravaBaseVersao1 left them, so the password tests write a user file of their own.
    void BaseConexao(uint16_t versao) {
        GravaBaseVersao1(dados_);
        GravaVersao(dados_, 5, {4, versao, 3, 1, 1, 2, 3, 1});
    }
    // A text of the engine's text files at a byte position.
    std::string TextoEm(const std::string& arquivo, uint64_t posicao) {
        // A text is a two-byte length followed by that many bytes. Position 0 means no text, and a
        // length cut off by the end of the file also gives an empty string. substr shortens a text
        // that would run past the end.
        const std::string t = Le(arquivo);
        if (posicao == 0 || posicao + 2 > t.size()) return {};
        uint16_t n = 0;
        std::memcpy(&n, t.data() + posicao, 2);
        return t.substr(posicao + 2, n);
    }
};

}  // namespace

// One call of the last step must run the earlier ones too: the stored version goes from 1 to 5,
// and the blocks below read the files in their final layout at fixed byte offsets.
TEST_F(CQHConversaoConexaoVelmo, VersionOneBaseReachesVersionFiveStepByStep) {
    BaseConexao(1);
    ASSERT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV04pV05>(), 0);
    EXPECT_EQ(Versao(dados_).u16(12), 5);

    const Leitura marca = Registro(Dados("QHMARMOD.DAT"), 40, 1);
    // The brand record holds its texts as two 64-bit positions into the text file, at bytes 0 and
    // 8, so the two files only make sense as a pair.
    EXPECT_EQ(TextoEm(Dados("QHMARTXT.DAT"), marca.u64(0)), "MOD-01");
    EXPECT_EQ(TextoEm(Dados("QHMARTXT.DAT"), marca.u64(8)), "Impressora XPTO");
    EXPECT_EQ(marca.u32(16), 4242u);
    EXPECT_EQ(marca.u8(20), 2);
    EXPECT_EQ(marca.u8(21), 9);
    EXPECT_TRUE(marca.zeros(22, 18));
    // The text file opens with a mark, so no text can start at byte 0 and a position of 0 is free
    // to mean "none".
    EXPECT_EQ(Le(Dados("QHMARTXT.DAT")).substr(0, 2), "ZV");

    // The product through versions 3, 4 and 5.
    const Leitura produto = Registro(Dados("QHPROSRV.DAT"), 384, 1);
    EXPECT_EQ(produto.u64(0), 15000u);
    EXPECT_EQ(produto.u32(16), 555u);
    EXPECT_EQ(produto.u32(36), 66u);  // PonteiroUnidadeMedida; old 36 to 39 dropped
    EXPECT_EQ(produto.u32(68), 0x04040404u);
    EXPECT_EQ(produto.u32(72), 116u);
    EXPECT_EQ(produto.u16(104), 0x0202);
    EXPECT_EQ(produto.u16(106), 22);
    EXPECT_EQ(produto.texto(108, 16), "");
    EXPECT_EQ(produto.texto(124, 18), "REF-9");
    // The text must end after its 52 letters although the field has room for 120 bytes; anything
    // of a neighbouring field running on behind it would show here.
    EXPECT_EQ(produto.texto(142, 120), std::string(52, 'N'));
    EXPECT_EQ(produto.texto(262, 18), "12345678");
    EXPECT_EQ(produto.texto(280, 4), "");
    // Five neighbouring one-byte fields are compared as one string: P, 2, T, A, 1. A field off by
    // a single byte breaks the match.
    EXPECT_EQ(produto.bruto(284, 5), std::string("P\2TA\1", 5));
    EXPECT_TRUE(produto.zeros(289, 63));
    ConfereDigest(produto);

    const Leitura ecf = Registro(Dados("QHECFCAB.DAT"), 248, 1);
    EXPECT_EQ(ecf.u32(28), 20120101u);
    EXPECT_EQ(ecf.u16(40), 7);
    EXPECT_EQ(ecf.texto(43, 10), "ECF1");
    EXPECT_EQ(ecf.texto(105, 30), "SERIE01");
    EXPECT_TRUE(ecf.zeros(135, 40));
    EXPECT_EQ(ecf.texto(175, 12), "01.00.00");
    EXPECT_EQ(ecf.texto(187, 8), "ECF-IF");
    EXPECT_EQ(ecf.u8(197), 0);
    EXPECT_EQ(ecf.bruto(198, 4), std::string("\1\1\3\x09", 4));
    ConfereDigest(ecf);

    const Leitura forma = Registro(Dados("QHFRMPGT.DAT"), 144, 1);
    EXPECT_EQ(forma.u32(0), 12u);
    EXPECT_EQ(forma.texto(24, 52), "Dinheiro");
    EXPECT_EQ(forma.bruto(92, 5), std::string(5, '\6'));
    EXPECT_TRUE(forma.zeros(97, 15));
    ConfereDigest(forma);

    const Leitura codigo = Registro(Dados("QHPSCODI.DAT"), 24, 1);
    EXPECT_EQ(codigo.texto(4, 18), "7891234567890");
    EXPECT_EQ(codigo.u8(22), 2);
    EXPECT_EQ(codigo.u8(23), 0);
}

// In the first branch's file the records marked 1 and 4 remain and close up to positions 1 and 2.
// The second file keeps no record but must still be readable as a file of 104-byte records.
TEST_F(CQHConversaoConexaoVelmo, StockBalancesKeepOnlyTheirBranchsRecords) {
    BaseConexao(2);
    ASSERT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV02pV03>(), 0);
    ASSERT_EQ(Quantidade(Dados("QHSLDES0001.DAT"), 104), 2u);
    EXPECT_EQ(Registro(Dados("QHSLDES0001.DAT"), 104, 1).u32(0), 1u);
    EXPECT_EQ(Registro(Dados("QHSLDES0001.DAT"), 104, 2).u32(0), 4u);
    // Branch 0 and value 0 in both: dropped all the same.
    EXPECT_EQ(Quantidade(Dados("QHSLDES0002.DAT"), 104), 0u);
}

// The permissions are single bytes, so a wrong move would silently give a user another right. The
// test therefore looks at moved, new, kept and unused bytes separately.
TEST_F(CQHConversaoConexaoVelmo, PermissionBytesMoveAndTheNewOnesStartRefused) {
    BaseConexao(2);
    ASSERT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV02pV03>(), 0);
    const Leitura r = Registro(Dados("QHUSUPRM.DAT"), 256, 1);
    EXPECT_EQ(r.u32(0), 9u);
    // The three moved permissions carry different values, 0x37, 0x38 and 0x36, so that two of them
    // changing places would be noticed.
    EXPECT_EQ(r.u8(179), 0x37);
    EXPECT_EQ(r.u8(180), 0x38);
    EXPECT_EQ(r.u8(235), 0x36);
    for (size_t zero : {35, 69, 85, 181, 182, 183, 184, 236, 237, 238})
        EXPECT_EQ(r.u8(zero), 0) << zero;
    // Many of these offsets lie at the edge of a block. 193 must be set and 194 below must be
    // clear, 208 clear and 209 set; a copy one byte too long or too short fails on one of them.
    for (size_t mantido : {19, 32, 34, 64, 68, 84, 99, 131, 160, 178, 193, 209, 214, 224, 234}) {
        EXPECT_EQ(r.u8(mantido), 1) << mantido;
    }
    for (size_t solto : {20, 31, 100, 127, 194, 208, 215, 223, 239, 255})
        EXPECT_EQ(r.u8(solto), 0) << solto;
}

// Starts at version 3 with three users: an ordinary password, none at all, and one with a zero
// byte inside. The passwords must end up as records of a separate hash file, and the scrambled
// form of "ab", bytes 0x3B 0x38 under 0x5A, must not be found in the new user file.
TEST_F(CQHConversaoConexaoVelmo, PasswordsBecomeHashesAndLeaveTheUserFile) {
    BaseConexao(3);
    // A scrambled zero inside the password does not cut it short.
    const std::string senhaComZero("a\0b", 3);
    GravaArquivo(Dados("QHUSUARI.DAT"), 128,
                 {UsuarioV3("joao", "abc"), UsuarioV3("ana", ""), UsuarioV3("rui", senhaComZero)});
    // Kept for comparison: the brand file is rewritten by an earlier step, so identical bytes
    // afterwards show that the stored version 3 skipped it.
    const std::string marcas = Le(Dados("QHMARMOD.DAT"));
    ASSERT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV04pV05>(), 0);
    EXPECT_EQ(Le(Dados("QHMARMOD.DAT")), marcas);  // steps to 2 and 3 did not run

    const Leitura usuario = Registro(Dados("QHUSUARI.DAT"), 184, 1);
    EXPECT_EQ(usuario.u32(0), 31u);
    EXPECT_EQ(usuario.u32(12), 0x01020304u);
    EXPECT_EQ(usuario.texto(18, 18), "joao");
    EXPECT_EQ(usuario.texto(36, 40), "Joao Silva");
    EXPECT_TRUE(usuario.zeros(76, 18));  // no password kept
    EXPECT_EQ(usuario.bruto(94, 3), std::string("\1\1\7", 3));
    EXPECT_TRUE(usuario.zeros(97, 55));
    ConfereDigest(usuario);

    // One hash record for each user, in the order of the user file; a user without a password has
    // one too, which keeps the record numbers in line.
    ASSERT_EQ(Quantidade(Dados("QHUSUHSH.DAT"), 64), 3u);
    REG_QH_USUARIO_HASH hash{};
    // Goes through a byte string and memcpy because the file record is raw bytes. The shared hash
    // is overwritten on each call, but the caller receives a copy.
    const auto leHash = [&](size_t i) {
        const std::string b = Registro(Dados("QHUSUHSH.DAT"), 64, i).bruto(0, 64);
        std::memcpy(&hash, b.data(), 64);
        return hash;
    };
    // The old password was "abc". Both cases are accepted, so letter case does not count in the
    // comparison, while one different letter is refused.
    EXPECT_TRUE(CQHSenhaUsuario::ConfereSenha("ABC", 3, leHash(1)));
    EXPECT_TRUE(CQHSenhaUsuario::ConfereSenha("abc", 3, leHash(1)));
    EXPECT_FALSE(CQHSenhaUsuario::ConfereSenha("abd", 3, leHash(1)));
    // Zero iterations mark a user who has no password, as opposed to one whose password hashed to
    // something.
    EXPECT_EQ(leHash(2).Iteracoes, 0u);  // no password
    // The third password, a, zero, b, is matched by the single letter A.
    EXPECT_TRUE(CQHSenhaUsuario::ConfereSenha("A", 1, leHash(3)));
    // The user file holds no trace of the old scrambled bytes.
    EXPECT_EQ(
        Le(Dados("QHUSUARI.DAT")).find(std::string(1, 'a' ^ 0x5A) + std::string(1, 'b' ^ 0x5A)),
        std::string::npos);
}

// The byte that unscrambles old passwords can be set per machine, and the setting has to be in
// place before the step runs. Here it is 0x33 instead of the 0x5A used in the test above.
TEST_F(CQHConversaoConexaoVelmo, ScrambleByteComesFromTheMachineSettings) {
    BaseConexao(3);
    Registro::GravaNumero(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "ByteSenhaAntiga",
                          0x33);
    Bytes usuario = UsuarioV3("joao", "");
    // Scrambles the whole 18-byte field, padding included: x becomes 0x4B, y becomes 0x4A and the
    // sixteen zeros become 0x33. Undone with 0x5A the padding would turn into letters, so "XY"
    // matches only if the setting was used.
    for (size_t i = 0; i < 18; ++i)
        usuario.u8(68 + i, static_cast<uint8_t>((i < 2 ? "xy"[i] : 0) ^ 0x33));
    GravaArquivo(Dados("QHUSUARI.DAT"), 128, {usuario});
    ASSERT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV04pV05>(), 0);
    const std::string b = Registro(Dados("QHUSUHSH.DAT"), 64, 1).bruto(0, 64);
    REG_QH_USUARIO_HASH hash{};
    std::memcpy(&hash, b.data(), 64);
    EXPECT_TRUE(CQHSenhaUsuario::ConfereSenha("XY", 2, hash));
}

// A missing brand text file counts as nothing to convert and not as a failure: the step returns 0
// and the version still rises to 2.
TEST_F(CQHConversaoConexaoVelmo, BaseWithoutBrandFilesOnlyWritesVersionTwo) {
    BaseConexao(1);
    fs::remove(Dados("QHMARTXT.DAT"));
    ASSERT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV01pV02>(), 0);
    EXPECT_EQ(Versao(dados_).u16(12), 2);
    EXPECT_EQ(Le(Dados("QHMARMOD.DAT")).size(), 80u);
}

// The step to version 2 has already been stored when the next one fails on the missing file, so
// the base stays at 2 and not at 1. Each step commits by itself.
TEST_F(CQHConversaoConexaoVelmo, MissingProductFileFailsItsStepOnly) {
    BaseConexao(1);
    fs::remove(Dados("QHPROSRV.DAT"));
    EXPECT_EQ(ExecutaPasso<CQHConversaoConexaoVelmoV04pV05>(), StatusArquivo(16055));
    EXPECT_EQ(Versao(dados_).u16(12), 2);
    // 480 is no multiple of the new 248-byte record, so the printer file cannot have been
    // converted by the failed step.
    EXPECT_EQ(Le(Dados("QHECFCAB.DAT")).size(), 480u);
}
