#pragma once
// One XML document with typed element values and a salted MD5 element
// ("MD5", the root's last child) that makes a changed or damaged file
// unreadable. The object owns its document; every element its operations
// create or return belongs to it and lives until the document is cleared
// (IniciarDocumento, LerArquivo) or destroyed. One thread at a time.

#include <tinyxml2.h>

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"

class CQHGeradorXML {
public:
    // The integrity element's name, and the permission bits of a new file
    // (it holds names, registrations and receipts: owner only).
    static constexpr const char* kElementoMD5 = "MD5";
    static constexpr unsigned kModoArquivo = 0600;

    CQHGeradorXML();
    CQHGeradorXML(const CQHGeradorXML& outro);
    CQHGeradorXML& operator=(const CQHGeradorXML& outro);
    virtual ~CQHGeradorXML();

    // Clears the document, adds the declaration (version only) and a root
    // element called nome.
    void IniciarDocumento(const std::string& nome, tinyxml2::XMLElement** raiz);

    // Appends an empty element (a container) as the last child of pai.
    void AdicionarElemento(const std::string& nome, tinyxml2::XMLElement* pai,
                           tinyxml2::XMLElement** saida);
    // Appends an element holding texto; an empty text gives no text child.
    void AdicionarElementoEx(const std::string& nome, const std::string& texto,
                             tinyxml2::XMLElement* pai, tinyxml2::XMLElement** saida);

    // Appends an element holding the value's text. 8-, 16- and 32-bit values
    // are written as signed 32-bit decimals (4294967295 is "-1"); money as
    // FormataValorDecimaisVariaveis; a 64-bit value as the money text of the
    // CURRENCY with the same bits (1 is "0,0001").
    void AdicionarElemento(const std::string& nome, uint8_t valor, tinyxml2::XMLElement* pai);
    void AdicionarElemento(const std::string& nome, uint16_t valor, tinyxml2::XMLElement* pai);
    void AdicionarElemento(const std::string& nome, uint32_t valor, tinyxml2::XMLElement* pai);
    void AdicionarElemento(const std::string& nome, int64_t valor, tinyxml2::XMLElement* pai);
    void AdicionarElemento(const std::string& nome, uint64_t valor, tinyxml2::XMLElement* pai);
    void AdicionarElemento(const std::string& nome, CY valor, tinyxml2::XMLElement* pai);
    void AdicionarElemento(const std::string& nome, const std::string& valor,
                           tinyxml2::XMLElement* pai);

    // Sets (or replaces) an attribute: "%d", money text, or the text.
    void AdicionarAtributo(const std::string& nome, uint32_t valor, tinyxml2::XMLElement* elemento);
    void AdicionarAtributo(const std::string& nome, CY valor, tinyxml2::XMLElement* elemento);
    void AdicionarAtributo(const std::string& nome, const std::string& valor,
                           tinyxml2::XMLElement* elemento);

    // Reads an element's text back by the forms above; numbers start from 0.
    // Integers go through ConverteTextoParaValor and VarI4FromCy (out of
    // range gives 0); narrow ones keep the low bits.
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, uint8_t& saida);
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, uint16_t& saida);
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, uint32_t& saida);
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, int64_t& saida);
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, uint64_t& saida);
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, CY& saida);
    static void GetValorElemento(const tinyxml2::XMLElement* elemento, std::string& saida);

    // An integer attribute as atoi reads it ("7x" is 7, "x" is 0); false
    // when the attribute is missing.
    static bool GetValorAtributo(const tinyxml2::XMLElement* elemento, const char* nome,
                                 int32_t& saida);

    // Adds the "MD5" element, then replaces the file whole (mode 0600 when
    // new): a crash at any instant leaves the previous file as it was. False,
    // with the file untouched, when the digest or the write fails. The "MD5"
    // element stays in the document.
    bool GravarArquivo(const std::string& caminho);
    // Loads a file written by GravarArquivo and checks its digest; root gets
    // the document's first element and the document keeps the tree without
    // its "MD5". A missing file is a success that loads nothing and leaves
    // root untouched.
    bool LerArquivo(const std::string& caminho, tinyxml2::XMLElement** raiz);

    // The compact print of a node: the digest input.
    static void ToString(const tinyxml2::XMLNode* no, std::string& saida);

protected:
    tinyxml2::XMLDocument& Documento() { return m_documento; }

private:
    bool GerarMD5(std::string& saida, size_t* tamanhoTexto = nullptr);
    bool AdicionarMD5(size_t* tamanhoTexto = nullptr);
    bool RemoverMD5(std::string& saida);
    bool ValidarMD5();
    tinyxml2::XMLElement* NovoElemento(const std::string& nome, const std::string& texto);

    tinyxml2::XMLDocument m_documento;
};
