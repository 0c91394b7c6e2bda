#pragma once
// CQHIndiceProdutoVelmo: the product code file ("QHPSCODI.DAT") and grade
// file ("QHPRGRAD.DAT") held in memory in file order, so that a look-up by
// code or by key gives what a scan of the files gives without reading them.
// It keeps only candidates: the key records' deleted flag and type and the
// master's search priorities are applied at each look-up. It knows the
// identities of the files it was loaded from; Atual tells whether the files
// of given identities are those.
//
// The first look-up of a session waits for the load, so it is built for
// speed: the files are read in large blocks and the look-ups by text and by
// key are chained hash tables over the codes' positions (two flat arrays
// each), not a map of allocated lists.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "plataforma/IdentidadeArquivo.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"

class CQHArqBufferProdutoServico;

class CQHIndiceProdutoVelmo {
public:
    using Prioridades = std::array<uint8_t, 9>;  // by code type 1, 2, 4, 8; 255 never

    // Reads both files of the open buffer, noted as the files of those
    // identities (taken before the reading, so that a file changed meanwhile
    // is loaded again). 0 or the read's status.
    long Carrega(CQHArqBufferProdutoServico* buffer, const IdentidadeArquivo& codigos,
                 const IdentidadeArquivo& grades);
    // True when the files of those identities are the ones loaded.
    bool Atual(const IdentidadeArquivo& codigos, const IdentidadeArquivo& grades) const;

    // The key whose code equals the text (case-insensitive, 18 characters),
    // not deleted, of the type, by the lowest priority (first on equal; 0
    // ends). 0 when none. The key records are read from the buffer.
    long Procura(const char (&codigo)[18], uint8_t tipo, const Prioridades& prioridades,
                 CQHArqBufferProdutoServico* buffer, uint32_t* chave) const;
    // The codes element of a key (null: not wanted) and its chosen code.
    long CodigosDaChave(uint32_t chave, _REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos,
                        const Prioridades& prioridades, char (&escolhido)[18]) const;
    // The first grade with that ERP pointer: its first item and item count.
    bool Grade(uint32_t ponteiroVelmo, uint32_t* primeiroItem, uint16_t* itens) const;

private:
    struct Codigo {
        uint32_t chave;
        uint32_t hashTexto;  // of the text in lower case
        char texto[18];
        uint8_t tipo;
    };
    struct EntradaGrade {
        uint32_t primeiro;
        uint16_t itens;
    };
    static constexpr uint32_t kFim = 0xFFFFFFFFu;

    // The text's hash, lower case as the scan compares (bytes up to the first
    // zero, at most 18); minusculas is the table of std::tolower.
    static uint32_t HashTexto(const char* texto, const std::array<uint8_t, 256>& minusculas);
    static uint32_t HashChave(uint32_t chave);
    bool MesmoTexto(const Codigo& c, const char* texto) const;
    long CarregaCodigos(CQHArqBufferProdutoServico* buffer);
    long CarregaGrades(CQHArqBufferProdutoServico* buffer);

    std::vector<Codigo> m_codigos;  // file order
    // Chains by text and by key: the first position of each bucket, then the
    // next position of the same bucket, both in file order (kFim ends).
    uint32_t m_mascara = 0;
    std::vector<uint32_t> m_inicioTexto;
    std::vector<uint32_t> m_proximoTexto;
    std::vector<uint32_t> m_inicioChave;
    std::vector<uint32_t> m_proximoChave;
    std::array<uint8_t, 256> m_minusculas{};
    std::unordered_map<uint16_t, EntradaGrade> m_grades;
    IdentidadeArquivo m_idCodigos;
    IdentidadeArquivo m_idGrades;
};
