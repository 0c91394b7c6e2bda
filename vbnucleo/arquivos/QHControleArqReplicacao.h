#pragma once
// Replication copies of a company's record files: beside "QHCLIENT.DAT" its
// copy "QHCLIENT.ZVZ", the whole file as one zlib stream, made after the data
// changed and turned back into the record file by a till's synchronisation.
// Also lists the data files of the groups that an import-table mask selects.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHControleArqReplicacao : public CQHBaseParaRotinas {
public:
    // Machine setting: the largest record file that a copy may be restored
    // to, in bytes. A copy that would give more is refused.
    static constexpr const char* kChaveRegistro = "SOFTWARE\\ZV Revevuvo\\RE RUR";
    static constexpr const char* kNomeTamanhoMaximo = "TamanhoMaximoReplicacao";
    static constexpr uint32_t kTamanhoMaximoPadrao = 0x40000000;  // 1 GiB
    // Growth of the output while decompressing.
    static constexpr size_t kPassoDescompactacao = 0x100000;
    // Every group of the mask.
    static constexpr uint32_t kTodosGrupos = 0xFFFFFFFF;

    CQHControleArqReplicacao() = default;
    CQHControleArqReplicacao(const CQHControleArqReplicacao&) = default;
    CQHControleArqReplicacao& operator=(const CQHControleArqReplicacao&) = default;
    ~CQHControleArqReplicacao() override;

    static std::string GetExtencaoBase() { return "DAT"; }
    static std::string GetExtencaoCompressao() { return "ZVZ"; }

    // Empties arquivos, then appends the full path of every record file of
    // the groups in mascara (company 0x1000 first, then the bits from 0x0001
    // up), in the company's transfer folder or else its data folder. Listed
    // whether they exist or not, but for the stock period files, which are
    // found on disk. Nothing is listed while that folder is unknown.
    void GetArrayArquivos(uint32_t mascara, std::vector<std::string>* arquivos,
                          bool transferencia) const;
    // Appends every existing file named <prefixo>*.DAT, in name order.
    static void BuscaArquivosPrefixo(const std::string& prefixo,
                                     std::vector<std::string>* arquivos);

    // Makes the copy of every file of GetArrayArquivos, in order; a file that
    // does not exist is skipped. False at the first failure (the copies made
    // before it stay) or when the folder is unknown.
    bool CompactarArquivos(uint32_t mascara, bool transferencia) const;
    // Makes the copy of each file of alterados (full paths, as the record
    // engine names them) that GetArrayArquivos (mascara, data folder) would
    // list, in the order of alterados; the others are left alone. For a
    // writer that knows which files it changed: nothing else is listed or
    // looked at. False at the first failure or when the folder is unknown.
    bool CompactarAlterados(uint32_t mascara, const std::vector<std::string>& alterados) const;
    // Restores the ".DAT" beside a ".ZVZ" copy, whole or not at all: a
    // damaged copy, or one larger than the setting allows, leaves the record
    // file untouched and gives false. A missing copy gives true.
    bool DescompactarArquivo(const std::string& caminho) const;
    // The same for a copy named by a peer: nome must be a bare file name,
    // which is then taken in pasta.
    bool DescompactarArquivo(const std::string& pasta, const std::string& nome) const;

    // Compresses caminho into its ".ZVZ", or restores its ".DAT" from it.
    // The target is replaced whole (temporary file, sync, rename). A missing
    // source is no failure.
    static bool CompactarDescompactarArquivo(bool compactar, const std::string& caminho);
    // One whole-buffer compression (zlib's compress at its default level) or
    // decompression, the output growing by passo. Decompression stops at
    // maximo bytes of output: a stream that would give more answers
    // Z_BUF_ERROR. Z_OK (0) or the zlib error (Z_DATA_ERROR for damaged or
    // cut input, Z_MEM_ERROR); the output is empty after an error.
    static int CompactarDescompactar(bool compactar, const std::vector<uint8_t>& entrada,
                                     std::vector<uint8_t>* saida, size_t passo,
                                     uint64_t maximo = kTamanhoMaximoPadrao);

    // The setting above, or its default when unset or unreadable.
    static uint64_t GetTamanhoMaximoDescompactado();

protected:
    long OnInicializa() override { return 0; }
};
