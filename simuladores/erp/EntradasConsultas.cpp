// Entry points of the stand-in for equipment and brands and models, and for
// what it keeps no table of: the credit-limit check. They check the session
// and the records like the others and answer empty.

#include <cstddef>
#include <cstring>
#include <string>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// A text block of the caller's allocator with its length and NUL.
char* NovoTexto(const std::string& texto, uint16_t* tamanho) {
    *tamanho = static_cast<uint16_t>(texto.size() + 1);
    // The length counts the NUL: "ABC" takes 4 bytes and sets tamanho to 4, and an empty text
    // still gets a block of 1. As tamanho has 16 bits, a text may have at most 65534 bytes.
    auto* bloco = static_cast<char*>(VQQH_Aloca(texto.size() + 1));
    std::memcpy(bloco, texto.c_str(), texto.size() + 1);
    return bloco;
}

}  // namespace

// Lists the equipment with no company filter. It counts first and then reads at most that many
// rows, with queries that take no parameter.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaEquipamentos_V03(uint32_t* sessao,
                                                               REG_VQQH_PAR_LISTA* lista,
                                                               REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    // Emptied before the session check, so a refused session leaves a count of 0 and a null list.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    Comando conta(chamada.Db(), "SELECT COUNT(*) FROM equipamentos");
    conta.Passo();
    const auto n = static_cast<std::size_t>(conta.Inteiro(0));
    auto* array = NovaLista<REG_VQQH_EQUIPAMENTO_V01>(lista, n);
    Comando c(chamada.Db(),
              "SELECT id, codigo, descricao, marca_id, modelo_id FROM equipamentos ORDER BY id");
    std::size_t i = 0;
    // The bound is tested before the step, so a row added after the count cannot be written past
    // the array.
    while (i < n && c.Passo() == SQLITE_ROW) {
        REG_VQQH_EQUIPAMENTO_V01& e = array[i++];
        e.PonteiroEquipamento = static_cast<uint32_t>(c.Inteiro(0));
        CopiaTexto(e.Codigo, c.Texto(1));
        // Each description is a separate block beside the outer array. NovoTexto stores the length
        // straight into the record, so pointer and length come from the same text.
        e.Descricao = NovoTexto(c.Texto(2), &e.TamanhoDescricao);
        e.PonteiroMarca = static_cast<uint32_t>(c.Inteiro(3));
        e.PonteiroModelo = static_cast<uint32_t>(c.Inteiro(4));
    }
    lista->Quantidade = static_cast<uint32_t>(i);
    return 1;
}

// Brands and models come out in one list in id order, and Tipo carries the row's tipo column.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaMarcaModelo_V03(uint32_t* sessao,
                                                              REG_VQQH_PAR_LISTA* lista,
                                                              REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    Comando conta(chamada.Db(), "SELECT COUNT(*) FROM marcas_modelos");
    conta.Passo();
    const auto n = static_cast<std::size_t>(conta.Inteiro(0));
    auto* array = NovaLista<REG_VQQH_MARCA_MODELO_V02>(lista, n);
    Comando c(chamada.Db(), "SELECT id, tipo, codigo, descricao FROM marcas_modelos ORDER BY id");
    std::size_t i = 0;
    while (i < n && c.Passo() == SQLITE_ROW) {
        REG_VQQH_MARCA_MODELO_V02& m = array[i++];
        m.PonteiroMarcaModelo = static_cast<uint32_t>(c.Inteiro(0));
        m.Tipo = static_cast<uint8_t>(c.Inteiro(1));
        // Both texts are separate blocks, so each row adds two allocations to the outer array.
        m.Codigo = NovoTexto(c.Texto(2), &m.TamanhoCodigo);
        m.Descricao = NovoTexto(c.Texto(3), &m.TamanhoDescricao);
    }
    lista->Quantidade = static_cast<uint32_t>(i);
    return 1;
}

// Nothing blocks a sale: every flag of the answer stays 0.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetLimiteCredito_V05(uint32_t* sessao, const void* filtro,
                                                           void* limite, REG_VQQH_ERRO* erro) {
    // The two pointers are only tested for null. Nothing is written to limite, so its flags are 0
    // only if the caller passed it zeroed.
    if (filtro == nullptr || limite == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    return chamada.Ok() ? 1 : 0;
}
