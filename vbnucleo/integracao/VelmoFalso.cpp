// A fake ERP integration library for the binding's tests, built once per
// variant from this one source; each FALSO_* definition takes one thing away
// or changes one answer. Every block it hands out comes from VQQH_Aloca, so
// the tests can count that the binding releases them all.

#include <cstring>

#include "vbnucleo/integracao/EntradasVelmo.h"

namespace {

#if defined(FALSO_FALHA)
// As a constant instead of more conditional blocks, it lets every variant compile the same bodies.
constexpr bool kFalha = true;
#else
constexpr bool kFalha = false;
#endif
#if defined(FALSO_VAZIO)
// In this variant the entry points still succeed, but the lists made through Lista and the logo
// hold nothing.
constexpr bool kVazio = true;
#else
constexpr bool kVazio = false;
#endif

// Returns a copy with its terminating zero in a block of its own, because the receiver releases
// each text separately and could not release a literal.
[[maybe_unused]] char* Texto(const char* texto) {
    char* copia = static_cast<char*>(VQQH_Aloca(std::strlen(texto) + 1));
    std::strcpy(copia, texto);
    return copia;
}

// The refusal every entry point gives in the failing variant.
[[maybe_unused]] int32_t Recusa(REG_VQQH_ERRO* erro) {
    // The result is negative as a signed number. 91042 is 0x163A2 and needs more than 16 bits, so
    // the OR also changes the upper half: the value is 0x800563A2.
    erro->Resultado = static_cast<int32_t>(0x80040000 | 91042);
    erro->Codigo = 91042;
    erro->CodigoServidor = 77;
    erro->NumeroCampo = 3;
    erro->Tipo = 2;
    erro->Texto = Texto("Recusado pelo falso.");
    // The size counts the terminating zero: 20 characters give 21.
    erro->TamanhoTexto = static_cast<uint32_t>(std::strlen(erro->Texto) + 1);
    // Zero is the refusal and 1 the success for the entry points, so they can return this result
    // directly.
    return 0;
}

// Sets both the count and the pointer of the pair and returns the array typed. It returns null
// when the count is 0, so callers either test the pointer or loop up to par->Quantidade, never up
// to the n they asked for.
template <class R>
[[maybe_unused]] R* Lista(REG_VQQH_PAR_LISTA* par, uint32_t n) {
    if (kVazio) n = 0;
    par->Quantidade = n;
    par->Lista = n == 0 ? nullptr : VQQH_AlocaArray<R>(n);
    return static_cast<R*>(par->Lista);
}

}  // namespace

// Placed first in an entry point, it returns before any output is written, so the failing variant
// hands out nothing but the error's text.
#define FALHA_SE_PEDIDA(erro) \
    if (kFalha) return Recusa(erro)

extern "C" {

#if !defined(FALSO_SEM_VERIFICA)
// Accepts version 4 alone. The FALSO_RECUSA_4 variant turns the answer round: it refuses 4 and
// accepts every other number.
int32_t VQQH_INTEGRACAO_VerificaVersao(int32_t versao) {
#if defined(FALSO_RECUSA_4)
    return versao == 4 ? 0 : 1;
#else
    return versao == 4 ? 1 : 0;
#endif
}
#endif

#if !defined(FALSO_SEM_VERSAODLL)
int32_t VQQH_INTEGRACAO_GetVersaoDll(uint32_t* versao) {
    *versao = 4;
    return 1;
}
#endif

#if !defined(FALSO_SEM_INICIALIZA)
int32_t VQQH_INTEGRACAO_Inicializa(uint32_t* sessao, const char* empresa, uint32_t usuario,
                                   uint32_t, int32_t numeroSessao) {
    // Only the company FALSO can open a session; on refusal the session words are left as they
    // were. There is no error block here, so 0 is all the caller learns.
    if (kFalha || std::strcmp(empresa, "FALSO") != 0) return 0;
    sessao[0] = static_cast<uint32_t>(numeroSessao);
    // Puts a recognisable mark over the user number: user 7 gives 0xA5A50007. A test can later see
    // whether the session's second word reached another entry point intact.
    sessao[1] = 0xA5A50000u | usuario;
    return 1;
}
#endif

#if !defined(FALSO_SEM_FINALIZA)
int32_t VQQH_INTEGRACAO_Finaliza(uint32_t*) { return 1; }
#endif

#if !defined(FALSO_SEM_GENERICO)
int32_t VQQH_INTEGRACAO_Generico() { return 1; }
#endif

#if !defined(FALSO_SEM_ENTRADAS)
int32_t VQQH_INTEGRACAO_GetEmpresas_V03(uint32_t*, REG_VQQH_PAR_LISTA* par, REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    auto* e = Lista<REG_VQQH_EMPRESA_V01>(par, 2);
    // The pointer is null in the empty variant, which still answers with success.
    if (e != nullptr) {
        std::strcpy(e[0].Empresa, "FALSO");
        // A full 24-byte field: only 23 characters are taken.
        std::memset(e[1].Empresa, 'X', sizeof e[1].Empresa);
    }
    return 1;
}

int32_t VQQH_INTEGRACAO_FazLogin_V04(uint32_t*, REG_VQQH_USUARIO_V04* usuario,
                                     REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    // Any password but this one gives the same refusal as the failing variant, so a test can see a
    // failed login without another build.
    if (std::strcmp(usuario->Senha, "segredo") != 0) return Recusa(erro);
    usuario->PonteiroUsuario = 7;
    // The struct is both question and answer, so the password is wiped before it goes back.
    std::memset(usuario->Senha, 0, sizeof usuario->Senha);
    // The library answers with a branch list of its own in place of the sent one.
    usuario->QuantidadeFilialAtiva = 1;
    // This overwrites the pointer that came in and does not free it. A caller that sent a list
    // must keep its own pointer to release it, and release this one as a block of the library.
    usuario->ListaFilialAtiva = VQQH_AlocaArray<REG_VQQH_USUARIO_FILIAL_V04>(1);
    usuario->ListaFilialAtiva[0].PonteiroFilial = 3;
    return 1;
}

int32_t VQQH_INTEGRACAO_GetRazaoSocial_V03(uint32_t*, REG_VQQH_INICIALIZACAO_IN_V01* in,
                                           REG_VQQH_INICIALIZACAO_OUT_V01* out,
                                           REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    std::strcpy(out->RazaoSocial, "Falso Comercio Ltda");
    // Echoes the input, which shows that the session number crossed the binding unchanged.
    out->NumeroSessao = in->NumeroSessao;
    out->QuantidadeControle = 2;
    out->ListaControle = static_cast<uint8_t*>(VQQH_Aloca(2));
    return 1;
}

int32_t VQQH_INTEGRACAO_GetListaUsuarios_V04(uint32_t*, REG_VQQH_PAR_LISTA* par,
                                             REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    auto* u = Lista<REG_VQQH_USUARIO_V04>(par, 2);
    // Running to the stored count keeps the loop off the null array in the empty variant.
    for (uint32_t i = 0; i < par->Quantidade; ++i) {
        u[i].PonteiroUsuario = i + 1;
        std::strcpy(u[i].Apelido, i == 0 ? "ANA" : "BETO");
        // The users get lists of different lengths, so that a mix-up between them shows: ANA has
        // branch 10, BETO has 10 and 11.
        u[i].QuantidadeFilialAtiva = static_cast<uint16_t>(i + 1);
        u[i].ListaFilialAtiva = VQQH_AlocaArray<REG_VQQH_USUARIO_FILIAL_V04>(i + 1);
        for (uint32_t j = 0; j <= i; ++j) u[i].ListaFilialAtiva[j].PonteiroFilial = 10 + j;
    }
    return 1;
}

int32_t VQQH_INTEGRACAO_GetListaFiliais_V03(uint32_t*, REG_VQQH_PAR_LISTA* par,
                                            REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    auto* f = Lista<REG_VQQH_FILIAL_V01>(par, 1);
    if (f != nullptr) {
        f[0].PonteiroFilial = 1;
        std::strcpy(f[0].RazaoSocial, "Filial Falsa");
    }
    return 1;
}

int32_t VQQH_INTEGRACAO_GetLogoFilial_V03(uint32_t*, uint32_t filial, REG_VQQH_PAR_LISTA* par,
                                          REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    // Leaves the pair exactly as the caller passed it, unlike Lista, which would write a zero
    // count and a null pointer.
    if (kVazio) return 1;
    par->Quantidade = 3;
    auto* bytes = static_cast<uint8_t*>(VQQH_Aloca(3));
    // The first byte repeats the low 8 bits of the branch asked for, which ties the answer to the
    // argument.
    bytes[0] = static_cast<uint8_t>(filial);
    bytes[1] = 0x50;
    bytes[2] = 0x4E;
    par->Lista = bytes;
    return 1;
}

int32_t VQQH_INTEGRACAO_GetListaSaldoEstoque_V03(uint32_t*, uint32_t filial, uint32_t dia,
                                                 REG_VQQH_PAR_LISTA* par, REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    auto* s = Lista<REG_VQQH_SALDO_ESTOQUE_V03>(par, 1);
    if (s != nullptr) {
        // Branch and day are echoed in 16-bit fields, so values above 65535 would lose their upper
        // bits.
        s[0].PonteiroFilial = static_cast<uint16_t>(filial);
        s[0].LoteDataEntrada = static_cast<uint16_t>(dia);
        s[0].Quantidade = 125000;
    }
    return 1;
}
#endif

#if !defined(FALSO_SEM_ENTRADAS)
int32_t VQQH_INTEGRACAO_GetListaProduto_V05(uint32_t*, REG_VQQH_PAR_LISTA* par,
                                            REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    // A nested answer: each product owns a name, a tax list and a composition list. With two
    // products the binding has 1 + 2 * 3 = 7 blocks to release.
    auto* p = Lista<REG_VQQH_PRODUTO_SERVICO_V05>(par, 2);
    for (uint32_t i = 0; i < par->Quantidade; ++i) {
        p[i].NomeProdutoServico = Texto(i == 0 ? "Arroz" : "Feijao");
        // The sizes include the terminating zero: 5 + 1 for Arroz and 6 + 1 for Feijao.
        p[i].TamanhoNomeProdutoServico = i == 0 ? 6 : 7;
        p[i].QuantidadeICMS = 1;
        p[i].ListaICMS = VQQH_AlocaArray<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05>(1);
        p[i].ListaICMS[0].AliquotaICMS = 180000;
        p[i].QuantidadeComposicao = 2;
        p[i].ListaComposicao = VQQH_AlocaArray<REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05>(2);
    }
    return 1;
}

int32_t VQQH_INTEGRACAO_GetListaEquipamentos_V03(uint32_t*, REG_VQQH_PAR_LISTA* par,
                                                 REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    auto* e = Lista<REG_VQQH_EQUIPAMENTO_V01>(par, 1);
    if (e != nullptr) {
        e[0].Descricao = Texto("Balcao refrigerado");
        // The 18 characters of the text and its zero.
        e[0].TamanhoDescricao = 19;
    }
    return 1;
}

int32_t VQQH_INTEGRACAO_GetDadosAtoCotepe_V03(uint32_t*, uint32_t, REG_VQQH_DADOS_ATO_COTEPE_V01* d,
                                              REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    std::strcpy(d->NomeFantasia, "Falso");
    // The outer struct belongs to the caller; only the two lists hanging from it are blocks of the
    // library.
    d->QuantidadeContabilista = 1;
    d->ListaContabilista = VQQH_AlocaArray<REG_VQQH_CONTABILISTA_V01>(1);
    d->QuantidadeContribuinte = 2;
    d->ListaContribuinte = VQQH_AlocaArray<REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01>(2);
    return 1;
}
#endif

// Entry points without a version mark stay in every variant but the one
// without entries, so the variant without GetVersaoDll still serves them.
#if !defined(FALSO_SEM_ENTRADAS)
int32_t VQQH_INTEGRACAO_GetListaEmissorECF_V03(uint32_t*, REG_VQQH_PAR_LISTA* par,
                                               REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    auto* e = Lista<REG_VQQH_EMISSOR_ECF_V03>(par, 1);
    if (e != nullptr) {
        std::strcpy(e[0].NumeroSerial, "FALSO000001");
        // The count and the list are set together; the two rates differ so that their order can be
        // checked.
        e[0].QuantAliquotas = 2;
        e[0].ListaAliquota = VQQH_AlocaArray<REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01>(2);
        e[0].ListaAliquota[0].Aliquota = 180000;
        e[0].ListaAliquota[1].Aliquota = 70000;
    }
    return 1;
}

int32_t VQQH_INTEGRACAO_GetListaLoteEstoque_V03(uint32_t*, uint32_t n,
                                                const REG_VQQH_KEY_LOTE_ES_V03* chaves,
                                                REG_VQQH_LOTE_ES_V03* lotes, REG_VQQH_ERRO* erro) {
    // Both arrays belong to the caller and must have room for n elements. Each lot echoes the low
    // 16 bits of its key, which shows that keys and answers stay paired.
    FALHA_SE_PEDIDA(erro);
    for (uint32_t i = 0; i < n; ++i)
        lotes[i].LoteNumeroDias = static_cast<uint16_t>(chaves[i].PonteiroLote);
    return 1;
}

int32_t VQQH_INTEGRACAO_ImprimeDAV_V03(uint32_t*, const void*, char* resposta,
                                       REG_VQQH_ERRO* erro) {
    // The answer goes into the caller's buffer, which must hold at least 260 bytes; no terminating
    // zero is written.
    FALHA_SE_PEDIDA(erro);
    // A full answer: only 260 characters are taken.
    std::memset(resposta, 'D', 260);
    return 1;
}

int32_t VQQH_INTEGRACAO_GeraArquivoCotepe0908_V03(uint32_t*, const void*, const void*,
                                                  REG_VQQH_PAR_LISTA* nome, REG_VQQH_ERRO* erro) {
    FALHA_SE_PEDIDA(erro);
    nome->Lista = Texto("COTEPE.TXT");
    // The text travels in a list pair, with the count as its size in bytes: 10 characters and the
    // zero.
    nome->Quantidade = 11;
    return 1;
}

int32_t VQQH_INTEGRACAO_IntegraCupomFiscal_V03(uint32_t*, void*, REG_VQQH_PAR_LISTA*) {
    // This entry point has no error block, so the failing variant can only answer 0 and has no
    // text to give.
    return kFalha ? 0 : 1;
}

// Refuses every text, echoing what it got: the length in the code, the
// session's second word in the server code, the bytes up to their zero as the
// text and, in the field number, 1 when the block's last byte is a zero.
int32_t VQQH_RELATORIO_AdicionaString_Gerador_V03(uint32_t* tag, REG_VQQH_PAR_LISTA* texto,
                                                  REG_VQQH_ERRO* erro) {
    const auto* bytes = static_cast<const char*>(texto->Lista);
    erro->Resultado = -1;
    // The text abc sent with its zero comes back as code 4 and field number 1; sent without it, as
    // 3 and 0.
    erro->Codigo = texto->Quantidade;
    erro->CodigoServidor = *tag;
    // Looks at the last byte of the block, so the text sent must have at least one byte.
    erro->NumeroCampo = bytes[texto->Quantidade - 1] == '\0' ? 1 : 0;
    erro->Texto = static_cast<char*>(VQQH_Aloca(texto->Quantidade + 1));
    std::memcpy(erro->Texto, bytes, texto->Quantidade);
    return 0;
}
#endif
}
